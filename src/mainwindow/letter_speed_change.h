#pragma once

namespace vellora {

class TfrmMain;

// The letter and speed dialogs as the main screen and the wizard show them,
// for the selected detector. Their answers come back in ChosenLetter and
// ChosenSpeed; OK without a new choice hands back the current value. Each
// returns whether the user answered with OK: a dialog the program's end took
// down was answered by nobody, and nothing may be written for it. Each starts
// from the selected detector's own value, read first where the record holds
// another's; when that read fails, "Connection failed." is shown instead of
// the dialog.

bool AskForLetter(TfrmMain& form);

// The speed buttons carry the ranges with the unit of the language in use.
bool AskForSpeed(TfrmMain& form);

}  // namespace vellora
