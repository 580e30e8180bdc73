#include "mainwindow/tfrm_main.h"

namespace vellora {

void TfrmMain::UpdateWizardTexts() {}

}  // namespace vellora
