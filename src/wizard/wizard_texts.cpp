#include "mainwindow/main_globals.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "wizard/wizard_pages.h"
#include "wizard/wizard_state.h"

namespace vellora {

// After the language fill and the layout pass: the step shown, if any, and
// the status bar in the new language, from what the device record holds.
void TfrmMain::UpdateWizardTexts() {
    if (WizardStep >= kFirstWizardStep && WizardStep <= kLastWizardStep) {
        SetStepFonts(*this, WizardStep, StepArrival::Forward);
        RenderStepTexts(*this, WizardStep);
        if (WizardStep == 2) stLetter->setCaption(stStepLetter->caption());
        CentreStepCaption(*this);
    }

    ShowModel(*this);
    ShowLogicalNumberInStatusBar(*this);
    StatusBar1->setPanelText(
        4, UiTexts()[NewVersionAvailable != 0 ? UiText::txtNewVersion : UiText::txtLatestVersion]);
    StatusBar1->setPanelText(5, UiTexts()[UiText::txtFirmName]);
    ShowFirmware(*this);
}

}  // namespace vellora
