#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/speed_range_text.h"
#include "liveview/view_colour.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/alarm_sound.h"
#include "platform/widgets/text_metrics.h"
#include "wizard/wizard_pages.h"
#include "wizard/wizard_state.h"

namespace vellora {
namespace {

constexpr int kMode0Operating = 0;
constexpr int kAlignmentStepFontPt = 18;
constexpr int kHintFontPt = 12;

bool IsAlignmentMode(int mode) { return mode == 1 || mode == 2; }

void Show(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
}

}  // namespace

// After every good poll, on the main thread. Only the steps of the detector's
// mode run; mode 3 shows the alarm state alone.
void TfrmMain::RefreshView() {
    ShowAlarmState();
    // The record now holds this detector's state: where the wizard's letter
    // or speed page had none of it to show, it shows it from here on. Each
    // page draws its value on arrival; only the page in view needs the poll.
    if (WizardStep == 2 || WizardStep == 3) ShowStepValues(*this);
    const int mode = CurrentDevice->Mode;
    if (mode == kMode0Operating) {
        RefreshOperatingView();
    } else if (IsAlignmentMode(mode)) {
        RefreshAlignmentView();
    }
}

void TfrmMain::ShowAlarmState() {
    if (CurrentDevice->Alarm != 0) {
        shState->setBrushColor(ToQColor(ViewColour::Red));
        lbState->setFontColor(ToQColor(ViewColour::White));
        lbState->setCaption(UiTexts()[UiText::txtAlarm]);
        if (SoundOn && AlarmSoundArmed) {
            CurrentAlarmSound().Play(AlarmSoundFile);
            // At most once a second: Timer4 arms it again.
            AlarmSoundArmed = false;
            Timer4->setEnabled(true);
        }
    } else {
        shState->setBrushColor(ToQColor(ViewColour::Green));
        lbState->setFontColor(ToQColor(ViewColour::WindowText));
        lbState->setCaption(UiTexts()[UiText::txtNorm]);
    }
}

void TfrmMain::Timer4Timer() {
    AlarmSoundArmed = true;
    Timer4->setEnabled(false);
}

void TfrmMain::RefreshOperatingView() {
    const VLORPELIX1& device = *CurrentDevice;
    if (MainScreenEntered && device.Mode != device.PrevMode) {
        // The detector went back to operating mode: back to the main screen.
        Show({PanelSetup, PanelStep, sPanel17}, false);
        Show({sPanel1, sPanel3, sPanel4, sPanel5, sPanel2}, true);
        Show({btStopSearch, btSetupWizard2, btNext2, btEndSetting, PanelUst}, false);
    }
    if (MainScreenEntered && !MainScreenRestored) {
        Show({PanelSetup, PanelStep}, false);
        Show({sPanel1, sPanel3, sPanel4, sPanel5, sPanel2}, true);
        MainScreenRestored = true;
    }
    if (!SpeedDrawn) {
        stSpeed->setCaption(SpeedRangeText(device.SpeedIndex));
        SpeedDrawn = true;
    }
    if (!LetterDrawn) {
        stLetter->setCaption(QString::number(device.Letter + 1));
        LetterDrawn = true;
    }
    if (!SliderDrawn) {
        PlaceThresholdSliders();
        SliderDrawn = true;
    }
    ShowSensitivityGauges();
    const bool alarm = device.Alarm != 0;
    lbStatus->setCaption(alarm ? UiTexts()[UiText::txtAlarmStatus] : QString());
    shStatus->setBrushColor(ToQColor(alarm ? ViewColour::Red : ViewColour::Green));
    cZone1->setForeColor(ToQColor(GaugeColour(alarm)));
    cStepZone1->setForeColor(ToQColor(GaugeColour(alarm)));
    CentreStatusText();
    ShowSupplyVoltage();
    ShowLevelOnMainScreen();
}

void TfrmMain::RefreshAlignmentView() {
    const VLORPELIX1& device = *CurrentDevice;
    if (MainScreenEntered && device.Mode != device.PrevMode) {
        // The detector went into alignment mode: the alignment view, ended by End.
        Show({sPanel1, sPanel4}, true);
        Show({sPanel17, sPanel3, sPanel2, sPanel5, btStopSearch, btSetupWizard2, btNext2}, false);
        shState->setBrushColor(ToQColor(ViewColour::Green));
        shStatus->setBrushColor(ToQColor(ViewColour::Green));
        ShowAlignmentScreen();
        Show({btBack, btNextStep}, false);
        btEndSetting->setVisible(true);
    }
    if (MainScreenEntered && !AlignmentViewShown) {
        Show({sPanel1, sPanel4}, true);
        Show({sPanel3, sPanel2, sPanel5}, false);
        shStatus->setBrushColor(ToQColor(ViewColour::Green));
        ShowAlignmentScreen();
        // A wizard opened from the main screen keeps its own buttons.
        if (!WizardFromMainScreen) {
            Show({btBack, btNextStep, btExit}, false);
            btEndSetting->setVisible(true);
        }
        AlignmentViewShown = true;
    }
    ShowLevelOnBarGraph();
    CentreStatusText();
}

// The wizard screen with the alignment page, its caption and hint.
void TfrmMain::ShowAlignmentScreen() {
    Show({PanelStep, PanelSetup}, true);
    lbStep->setFontPixelSize(PointsToPixels(kAlignmentStepFontPt));
    lbHint->setFontPixelSize(PointsToPixels(kHintFontPt));
    PanelUst->setVisible(true);
    ShowAlignmentTexts();
}

void TfrmMain::ShowAlignmentTexts() {
    lbHint->setCaption(UiTexts()[UiText::txtHintAlignment] + UiTexts()[UiText::txtClickNext]);
    lbStep->setCaption(UiTexts()[UiText::txtStepAlignment]);
    lbStep->move((PanelStep->width() - lbStep->width()) / 2, lbStep->y());
}

void TfrmMain::CentreStatusText() {
    lbStatus->move((shStatus->width() - lbStatus->width()) / 2, (shStatus->height() - lbStatus->height()) / 2);
}

// After a failed poll: the state fields turn silver and the gauge drops; the
// rest of the view keeps the last good reading.
void TfrmMain::ReportNoLink() {
    shState->setBrushColor(ToQColor(ViewColour::Silver));
    shStatus->setBrushColor(ToQColor(ViewColour::Silver));
    lbState->setCaption(UiTexts()[UiText::txtConnectionFailed]);
    cZone1->setProgress(0);
    cZone1->setForeColor(ToQColor(ViewColour::Gray));
}

}  // namespace vellora
