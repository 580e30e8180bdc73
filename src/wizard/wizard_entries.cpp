#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "wizard/wizard_pages.h"
#include "wizard/wizard_state.h"

// The two ways into the wizard: from the main screen, and from a search
// screen once detectors have been found. Both start at step 1 whatever an
// earlier wizard or alignment view left behind.

namespace vellora {

namespace {

void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
}

// The wizard screen over the others, with no page of an earlier run left on it.
void ShowEmptyWizardScreen(TfrmMain& form) {
    SetVisible({form.sPanel1, form.sPanel4}, true);
    SetVisible({form.sPanel3, form.sPanel2, form.sPanel5}, false);
    SetVisible({form.PanelAddress, form.PanelNumberChange, form.PanelLetter, form.PanelSpeed, form.PanelUst,
                form.btEndSetting},
               false);
    ShowSensitivityItems(form, false);
    form.shState->setBrushColor(ToQColor(ViewColour::Green));
    form.shStatus->setBrushColor(ToQColor(ViewColour::Green));
    SetVisible({form.PanelStep, form.PanelSetup, form.btBack, form.btNextStep}, true);
    form.btContinue->hide();
}

// The number setting is about the new detector at 0, whichever detector was
// selected before: it becomes the selected one, as picking it in the main
// list makes it, so that the number dialog renumbers it and the later steps
// configure it. Should it not answer, the detector selected before is
// selected again and step 1 offers the choice among the detectors instead.
bool SelectNewDetector(TfrmMain& form) {
    const int before = CurrentDevice->LogicalNumber;
    if (before == 0) return true;
    if (form.SelectDetector(0)) return true;
    form.SelectDetector(before);
    return false;
}

// Step 1 for the detectors the search found, decided by where the wizard
// was entered from.
void StartAtStepOne(TfrmMain& form, WizardEntry entry) {
    WizardStep = kFirstWizardStep;
    SetStepFonts(form, kFirstWizardStep, StepArrival::Forward);
    DetectorsOnLine = CountDetectorsOnLine(DeviceFound);
    const bool numberSetting = StepOneSetsNumber(entry, DeviceFound) && SelectNewDetector(form);
    StepOneIsNumberChange = numberSetting ? 1 : 0;
    ShowStepOnePage(form);
    form.lbState->setCaption(QString());
    form.lbStatus->setCaption(QString());
}

}  // namespace

void TfrmMain::btSetupWizardClick() {
    ShowEmptyWizardScreen(*this);
    btBack->setEnabled(false);
    btNextStep->setText(UiTexts()[UiText::txtNext]);
    WizardFromMainScreen = true;
    StartAtStepOne(*this, WizardEntry::MainScreen);
    // The detector step 1 works on, once it has been decided.
    cbStepAddress->setText(QString::number(CurrentDevice->LogicalNumber));
    CentreVertically(lbState, shState->height());
    CentreHorizontally(lbStatus, shStatus->width());
    CentreVertically(lbStatus, shStatus->height());
    CentreStepCaption(*this);
    PlaceStepCaption(*this);
}

// Always the first wizard of the run: Back is still disabled and Next
// carries its caption from the language fill.
void TfrmMain::btSetupWizard3Click() {
    ShowEmptyWizardScreen(*this);
    SetVisible({btNext2, btSetupWizard2, btStopSearch, btReSearch}, false);
    // The search caption keeps showing, drawn on the window beneath every
    // panel: the wizard screen lies over it.
    lbSearch->stackUnder(PanelStep);
    WizardStep = kFirstWizardStep;
    // The detector may have been left in alignment mode.
    SwitchDetectorMode(kOperatingMode);
    StartAtStepOne(*this, WizardEntry::SearchScreen);
    ArrangeLayout(*this, LanguageIndex, WindowMaximized);
    // The status line shown again may have moved the wizard's gauge.
    KeepSlidersOnGauges();
}

}  // namespace vellora
