#pragma once

namespace vellora {

class TfrmMain;

// The letter and speed dialogs as the main screen and the wizard show them,
// for the selected detector. Their answers come back in ChosenLetter and
// ChosenSpeed; a dialog closed without a new choice hands back the current
// value.

void AskForLetter(TfrmMain& form);

// The speed buttons carry the ranges with the unit of the language in use.
void AskForSpeed(TfrmMain& form);

}  // namespace vellora
