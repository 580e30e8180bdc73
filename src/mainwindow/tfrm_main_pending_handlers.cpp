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

// Wizard.
void TfrmMain::btSetupWizardClick() {}
void TfrmMain::btSetupWizard3Click() {}
void TfrmMain::btNextStepClick() {}
void TfrmMain::btBackClick() {}
void TfrmMain::cbStepAddressChange() {}
void TfrmMain::cbStepAddressCloseUp() {}
void TfrmMain::btStepChangeAddrClick() {}
void TfrmMain::edStepAddrChange() {}
void TfrmMain::btStepLetterClick() {}
void TfrmMain::btStepSpeedClick() {}
void TfrmMain::StepPaintBox1Click() {}
void TfrmMain::StepPaintBox1MouseDown(const MouseArgs&) {}
void TfrmMain::imStepSliderMouseDown(const MouseArgs&) {}
void TfrmMain::imStepSliderMouseMove(const MouseArgs&) {}
void TfrmMain::imStepSliderMouseUp(const MouseArgs&) {}

}  // namespace vellora
