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

}  // namespace vellora
