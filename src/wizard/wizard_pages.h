#pragma once

#include "wizard/wizard_steps.h"

namespace vellora {

class TfrmMain;

// The pieces of the wizard screen that the entries, Next, Back and the text
// refresh share. Each works on the window's controls and the wizard state.

// The step caption's size for the language in use, and the hint's.
void SetStepFonts(TfrmMain& form, int step, StepArrival arrival);

// The caption, hint and value texts of a step 1..5 in the present language;
// shows and hides nothing.
void RenderStepTexts(TfrmMain& form, int step);

// The caption centred across the step panel, and placed in the middle of the
// space above the rule under it.
void CentreStepCaption(TfrmMain& form);
void PlaceStepCaption(TfrmMain& form);

// The status line's text centred across it.
void CentreStatusTextAcross(TfrmMain& form);

// Step 1's page: the number setting, the list of the detectors found, or no
// page at all when there is only one; with its caption and hint.
void ShowStepOnePage(TfrmMain& form);

// The count of detectors found, over step 1's detector list.
void ShowDetectorCount(TfrmMain& form);

// The step-5 sensitivity items on the setup panel.
void ShowSensitivityItems(TfrmMain& form, bool visible);

// The letter of step 2 and the speed of step 3: the selected detector's, or
// empty while the record holds no reading of it.
void ShowStepValues(TfrmMain& form);

// Status-bar panel 3: the selected detector's logical number.
void ShowLogicalNumberInStatusBar(TfrmMain& form);

// Switches the selected detector into operating (0) or alignment (1) mode,
// keeping its letter, speed and threshold. A failed write has said so; the
// wizard goes on either way.
void SwitchDetectorMode(int mode);

// Before step 1 chooses detector nextNumber: the selected detector, when the
// wizard left it in alignment mode, goes back to operating mode; the wizard
// will not come back to it.
void LeaveNoDetectorInAlignment(int nextNumber);

inline constexpr int kOperatingMode = 0;
inline constexpr int kAlignmentMode = 1;

}  // namespace vellora
