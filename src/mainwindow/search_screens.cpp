/*
 * Holds the steps the two searches share. A number is probed with an identity request, and for
 * some types a state read, through the device record; an accepted type code is stored on that
 * record, and the status bar is then filled from it. ShowModel and ShowFirmware read the record
 * CurrentDevice points to, so it must exist before they run, and they show only what it says it
 * holds for the selected detector. The view helpers only show, hide, recolour and place the form's
 * controls.
 */
#include "mainwindow/search_screens.h"

#include "link/frames.h"
#include "link/type_codes.h"
#include "link/vlor_device.h"
#include "liveview/poll_thread.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/vcl_colour.h"

namespace vellora {

namespace {

// A colour in the VCL integer form that FromVclColour converts; both state shapes of the
// transmitter view are filled with it.
constexpr int kProgramGreen = 4892163;
constexpr int kOneDetectorHintPoints = 16;

}  // namespace

std::optional<std::uint8_t> AcceptedDetectorAt(int number) {
    std::uint8_t out[6] = {};
    // Any nonzero result from Identify counts as no answer; byte 1 of the six-byte reply is the
    // type code.
    if (CurrentDevice->Identify(number, out) != 0) return std::nullopt;
    const std::uint8_t typeCode = out[1];
    if (!SearchAccepts(typeCode)) return std::nullopt;
    if (SearchNeedsStateRead(typeCode)) {
        std::uint8_t state[6] = {};
        // Only the read's success matters here; the state bytes are dropped.
        if (CurrentDevice->ReadBlock(number, frame::kStateBlock, frame::kNormalReading, state) != 0) return std::nullopt;
    }
    return typeCode;
}

void ShowModel(TfrmMain& form) {
    const VLORPELIX1& device = *CurrentDevice;
    std::optional<UiText> model;
    if (device.HoldsTypeOfSelected()) model = ModelTextOf(device.TypeCode);
    form.StatusBar1->setPanelText(0, model ? UiTexts()[*model] : QString());
}

void ShowLogicalNumber(TfrmMain& form, int number) {
    form.StatusBar1->setPanelText(3, UiTexts()[UiText::txtLogicNumber] + QString::number(number));
}

void ShowFirmware(TfrmMain& form) {
    const VLORPELIX1& device = *CurrentDevice;
    QString version = QStringLiteral("-");
    if (device.HoldsFirmwareOfSelected()) {
        version = QString::number(device.FirmwareMajor) + QLatin1Char('.') + QString::number(device.FirmwareMinor);
    }
    form.StatusBar1->setPanelText(1, UiTexts()[UiText::txtFirmware] + version);
}

void TakeIdentity(TfrmMain& form, int number, std::uint8_t typeCode) {
    CurrentDevice->StoreIdentity(number, typeCode);
    ShowModel(form);
}

// A control wider than the area gets a negative Left: width 30 and a control 41 wide give (30 -
// 41) / 2 = -11 / 2 = -5.
void CentreHorizontally(QWidget* control, int width) { SetLeft(control, (width - control->width()) / 2); }

void CentreVertically(QWidget* control, int height) { SetTop(control, (height - control->height()) / 2); }

void SetSearchButtonsVisible(TfrmMain& form, bool visible) {
    for (QWidget* button : {form.btStopSearch, form.btSetupWizard2, form.btNext2}) button->setVisible(visible);
}

void ShowOneDetectorNumberPanel(TfrmMain& form) {
    form.cbAddress->setEnabled(false);
    form.cbAddress->hide();
    form.lbAddress->hide();
    form.lbAddress2->setFontPixelSize(PointsToPixels(kOneDetectorHintPoints));
    form.lbAddress2->setCaption(UiTexts()[UiText::txtOneSensor]);
    form.lbAddress2->setAutoSize(true);
    CentreHorizontally(form.lbAddress2, form.sPanel6->width());
    CentreVertically(form.lbAddress2, form.sPanel6->height());
}

void ShowTransmitterOnlyView(TfrmMain& form) {
    SetSearchButtonsVisible(form, false);
    form.sPanel1->show();
    form.sPanel3->hide();
    form.sPanel4->show();
    form.sPanel5->show();
    for (QWidget* panel : {form.sPanel2, form.sPanel11, form.sPanel14, form.sPanel16, form.sPanel15,
                           form.sPanel6, form.sPanel7}) {
        panel->hide();
    }
    form.sbtSound->hide();
    form.lbOnlyTX->show();
    form.shState->setBrushColor(FromVclColour(kProgramGreen));
    form.shStatus->setBrushColor(FromVclColour(kProgramGreen));
    form.lbState->setCaption(QString());
    form.sPanel8->show();
    form.sPanel9->hide();
    form.sPanel10->hide();
    form.lbSearch->hide();
    form.Timer_Letter->setEnabled(true);
}

void StartPolling() {
    // The Started check keeps a second Start off a running thread; with no thread object nothing
    // happens.
    if (PollThread && !PollThread->Started()) PollThread->Start();
}

}  // namespace vellora
