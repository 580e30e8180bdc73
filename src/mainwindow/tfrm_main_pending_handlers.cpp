#include "mainwindow/tfrm_main.h"

// Handlers the window is already bound to whose behaviour comes with the
// subsystem that owns them. Each moves out of this file, into its own folder,
// when it gets its body; until then it does nothing.

namespace vellora {

// About box, links, version check.
void TfrmMain::sbtAboutProgrammClick() {}
void TfrmMain::Image3Click() {}
void TfrmMain::StatusBar1Click() {}
void TfrmMain::TimerUpgradeTimer() {}

}  // namespace vellora
