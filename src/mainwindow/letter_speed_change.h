#pragma once

namespace vellora {

class TfrmMain;

// The letter and speed dialogs as the main screen and the wizard show them,
// for the selected detector. Their answers come back in ChosenLetter and
// ChosenSpeed; a dialog closed without a new choice hands back the current
// value.

void AskForLetter(TfrmMain& form);

// The main screen's speed buttons carry the unit its settings panel shows;
// the wizard's keep the captions they were made with.
enum class SpeedChoiceCaptions { WithSettingsPanelUnit, AsMade };
void AskForSpeed(TfrmMain& form, SpeedChoiceCaptions captions);

}  // namespace vellora
