#pragma once

#include "liveview/sensitivity_display.h"
#include "mainwindow/main_globals.h"

#include <QString>

namespace vellora {

// State the view refresh shares with the main window and the wizard, besides
// SoundOn, MainScreenEntered and SliderDrawn of the main window's globals.
// Main thread only.

// Screen flags: false at start, never set back to false.
extern bool AlignmentViewShown;    // the alignment view has been shown once
extern bool MainScreenRestored;    // the main screen was shown again after the wizard or alignment view
extern bool WizardFromMainScreen;  // the wizard was opened from the main screen

// Draw-once flags: false asks the next refresh to draw that item once.
extern bool SpeedDrawn;   // stSpeed
extern bool LetterDrawn;  // stLetter

// The alarm sound: it may start; false from its start until Timer4 fires.
extern bool AlarmSoundArmed;
extern const QString AlarmSoundFile;

// Volts added to the receiver's supply reading, by the detector's variant.
extern float SupplyOffset;
// The supply voltage as last written to stRxPower.
extern SupplyVoltageText LastSupplyVoltage;

// Puts everything above back to its value at the start of a run (for tests).
void ResetLiveViewState();

}  // namespace vellora
