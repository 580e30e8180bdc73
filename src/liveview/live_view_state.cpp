/*
 * Defines the live view's shared flags and values with their start values; ResetLiveViewState
 * writes the same values back, so an initialiser and its reset line must change together.
 */
#include "liveview/live_view_state.h"

namespace vellora {

bool AlignmentViewShown = false;
bool MainScreenRestored = false;
bool WizardFromMainScreen = false;

bool SpeedDrawn = false;
bool LetterDrawn = false;

bool AlarmSoundArmed = true;
const QString AlarmSoundFile = QStringLiteral("Alarm1.wav");

float SupplyOffset = kDefaultSupplyOffset;
SupplyVoltageText LastSupplyVoltage;

void ResetLiveViewState() {
    AlignmentViewShown = false;
    MainScreenRestored = false;
    WizardFromMainScreen = false;
    SpeedDrawn = false;
    LetterDrawn = false;
    AlarmSoundArmed = true;
    SupplyOffset = kDefaultSupplyOffset;
    LastSupplyVoltage = {};
}

}  // namespace vellora
