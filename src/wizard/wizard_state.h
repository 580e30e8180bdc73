#pragma once

#include <cstdint>

namespace vellora {

// The step the wizard screen shows: 1..5 while the wizard is open, 6 after
// Finish, 4 while the alignment view opened from the main screen is shown,
// 0 before the first wizard and after the alignment view's End. Main thread only.
extern std::int16_t WizardStep;

// Step 1 of the current wizard changes the detector's number (1) rather than
// choosing among several found detectors (0). Main thread only.
extern std::uint8_t StepOneIsNumberChange;

// The detectors the search found, counted when the wizard is entered.
extern std::int32_t DetectorsOnLine;

// The drag of the wizard's threshold slider imStepSlider and the last press
// on its gauge's click area; separate from the main screen's.
extern bool StepSliderDragging;
extern std::int32_t StepSliderGrabY;      // the pointer's Y at the press, in PanelSetup's coordinates
extern std::int32_t StepSliderTopAtGrab;  // imStepSlider's Top at the press
extern std::int32_t StepGaugeClickY;      // the pointer's Y inside StepPaintBox1

// The detector the wizard switched into alignment mode and has not switched
// back yet (at step 4, and after Back from it), or VLORPELIX1::kNoDetector.
extern std::int32_t DetectorInWizardAlignment;

// Puts everything above back to its value at the start of a run (for tests).
void ResetWizardState();

}  // namespace vellora
