#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/version_check.h"
#include "platform/restarter.h"

#include <cstdio>

// The repeat search starts the program again: the new instance finds the
// flag in the settings file and searches at once, without asking anything.

namespace vellora {

void TfrmMain::btReSearchClick() {
    // Without the flag the new instance would make a normal start, asking
    // what this one was told; the settings file has reported the failure.
    if (!Settings().Write(SettingKey::ReSearch, 1)) return;
    // The new instance gets the update password, which this one took out of
    // the environment that every other program it starts inherits.
    if (CurrentRestarter().StartAgain(HandedOnToNewInstance())) {
        close();
        return;
    }
    // Nobody will read the flag: the next start by hand must not count as a restart.
    Settings().Write(SettingKey::ReSearch, 0);
    std::fputs("The program could not be started again for the repeat search.\n", stderr);
}

}  // namespace vellora
