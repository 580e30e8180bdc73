#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "wizard/wizard_pages.h"
#include "wizard/wizard_state.h"

// Next, Back and Finish. Each transition shows its new page first and then
// writes to the detector what the new step needs (alignment mode for step 4,
// operating mode for step 5); a failed write has said so and the wizard
// moves on all the same.

namespace vellora {

namespace {

// The wizard rests this long before Finish shows the main screen.
constexpr std::int64_t kPauseBeforeFinishMs = 100;

void ShowLetterPage(TfrmMain& form, StepArrival arrival) {
    SetStepFonts(form, 2, arrival);
    RenderStepTexts(form, 2);
    form.PanelLetter->show();
    form.lbStepLetter2->hide();
    form.shStatus->setBrushColor(ToQColor(ViewColour::Green));
}

void ShowSpeedPage(TfrmMain& form, StepArrival arrival) {
    SetStepFonts(form, 3, arrival);
    RenderStepTexts(form, 3);
    form.PanelSpeed->show();
    form.lbStepSpeed2->hide();
    ShowStepValues(form);
    form.shStatus->setBrushColor(ToQColor(ViewColour::Green));
}

// The bar graph with the detector in alignment mode.
void ShowAlignmentPage(TfrmMain& form, StepArrival arrival) {
    SetStepFonts(form, 4, arrival);
    form.shStatus->setBrushColor(ToQColor(ViewColour::Green));
    form.PanelUst->show();
    RenderStepTexts(form, 4);
    SwitchDetectorMode(kAlignmentMode);
}

void Finish(TfrmMain& form) {
    MainScreenRestored = true;
    MainThreadClock().SleepMs(kPauseBeforeFinishMs);
    for (QWidget* panel : {form.PanelSetup, form.PanelStep}) panel->hide();
    for (QWidget* panel : {form.sPanel1, form.sPanel3, form.sPanel4, form.sPanel5, form.sPanel2}) panel->show();
    for (QWidget* control : std::initializer_list<QWidget*>{form.sPanel9, form.sPanel10, form.sPanel17, form.lbSearch}) {
        control->hide();
    }
    ShowSensitivityItems(form, false);
    WizardStep = kWizardFinished;
}

}  // namespace

// A number still being typed into step 1's list is judged before either
// button acts: the click may be the one that brings the window back, and
// that moves no focus away from the list.
void TfrmMain::btNextStepClick() {
    cbStepAddress->finishTyping();
    ShowLogicalNumberInStatusBar(*this);
    switch (WizardStep) {
    case 1:
        btBack->setEnabled(true);
        (StepOneIsNumberChange != 0 ? PanelNumberChange : PanelAddress)->hide();
        ShowLetterPage(*this, StepArrival::Forward);
        stLetter->setCaption(stStepLetter->caption());
        break;
    case 2:
        PanelLetter->hide();
        ShowSpeedPage(*this, StepArrival::Forward);
        break;
    case 3:
        PanelSpeed->hide();
        ShowAlignmentPage(*this, StepArrival::Forward);
        break;
    case 4:
        SetStepFonts(*this, 5, StepArrival::Forward);
        shStatus->setBrushColor(ToQColor(ViewColour::Green));
        PanelUst->hide();
        RenderStepTexts(*this, 5);
        ShowSensitivityItems(*this, true);
        // The next refresh puts the slider on the detector's threshold.
        SliderDrawn = false;
        SwitchDetectorMode(kOperatingMode);
        break;
    case 5:
        Finish(*this);
        PlaceStepCaption(*this);
        CentreStatusTextAcross(*this);
        return;
    default: return;
    }
    CentreStepCaption(*this);
    ++WizardStep;
    PlaceStepCaption(*this);
    CentreStatusTextAcross(*this);
}

// Back is disabled at step 1.
void TfrmMain::btBackClick() {
    cbStepAddress->finishTyping();
    ShowLogicalNumberInStatusBar(*this);
    switch (WizardStep) {
    case 2:
        SetStepFonts(*this, 1, StepArrival::Back);
        btBack->setEnabled(false);
        PanelLetter->hide();
        ShowStepOnePage(*this);
        break;
    case 3:
        PanelSpeed->hide();
        ShowLetterPage(*this, StepArrival::Back);
        break;
    case 4:
        // The detector stays in alignment mode; the next Next switches it again.
        lbStatus->setCaption(QString());
        PanelUst->hide();
        ShowSpeedPage(*this, StepArrival::Back);
        break;
    case 5:
        PanelTres->hide();
        ShowAlignmentPage(*this, StepArrival::Back);
        ShowSensitivityItems(*this, false);
        btNextStep->setText(UiTexts()[UiText::txtNext]);
        break;
    default: return;
    }
    CentreStepCaption(*this);
    --WizardStep;
    PlaceStepCaption(*this);
    CentreStatusTextAcross(*this);
}

}  // namespace vellora
