/*
 * Runs the manual search, where the user picks one port and one logical number and probes for a
 * single detector there. PrepareManualSearchScreen fills the port list and the number field.
 * btStartClick opens the line at 1200 baud and probes the chosen number. On success it records the
 * detector, locks the inputs, switches line speed, and either starts polling or shows the
 * transmitter view. Editing the port or number returns the screen to ready, and the stored result
 * key lets ShowManualSearchResultAgain redraw the caption.
 */
#include "mainwindow/manual_search.h"

#include "link/com_ports.h"
#include "link/port_params.h"
#include "link/vlor_device.h"
#include "mainwindow/line_speed_switch.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/program_pictures.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"

// One detector at one logical number on one port, both chosen by the user.

namespace vellora {

namespace {

// Timeout for the 1200-baud probe; the next two are passed to SwitchLineSpeed as its reopen
// timeout and settle time.
constexpr std::int32_t kManualTimeoutMs = 400;
constexpr std::int32_t kTimeoutAfterSwitchMs = 300;
constexpr std::int64_t kSettleAfterSwitchMs = 100;

void ShowResultText(TfrmMain& form, UiText text) {
    // The key, not the caption text, is stored so that ShowManualSearchResultAgain can look the
    // caption up in UiTexts again.
    form.ManualSearchResult = text;
    form.lbDetectSensor->setCaption(UiTexts()[text]);
    CentreHorizontally(form.lbDetectSensor, form.sPanel17->width());
}

void ShowResultLine(TfrmMain& form, const QColor& colour, UiText text) {
    form.lbDetectSensor->setFontColor(colour);
    ShowResultText(form, text);
}

void ClearResultLine(TfrmMain& form) {
    // With no stored key, ShowManualSearchResultAgain leaves the line blank.
    form.ManualSearchResult.reset();
    form.lbDetectSensor->setCaption(QStringLiteral(" "));
}

// Back to ready after the user changed the port or the number.
void ReturnToReady(TfrmMain& form) {
    form.btStart->setEnabled(true);
    form.btNext3->setEnabled(false);
    form.btSetupWizard3->setEnabled(false);
    ClearResultLine(form);
}

}  // namespace

void ShowManualSearchResultAgain(TfrmMain& form) {
    // Only the caption is redrawn; the colour set by ShowResultLine stays as it was.
    if (form.ManualSearchResult) ShowResultText(form, *form.ManualSearchResult);
}

void PrepareManualSearchScreen(TfrmMain& form, int savedComNumber) {
    form.sPanel17->show();
    SetSearchButtonsVisible(form, false);

    const std::vector<std::string> ports = ListComPorts();
    // The saved port always goes first, even when the system does not list it. A listed port with
    // the same number is skipped so that it appears only once, and index 0 keeps the saved port
    // selected.
    form.cbComPort->addItem(QStringLiteral("COM") + QString::number(savedComNumber));
    for (const std::string& port : ports) {
        const QString name = QString::fromStdString(port);
        if (ComNumberOfPortName(name) != savedComNumber) form.cbComPort->addItem(name);
        form.cbComPort->setCurrentIndex(0);
    }
    if (ports.empty()) {
        // With no ports listed, nothing is selected and the text reads COM0, which btStartClick
        // rejects because its number is below 1.
        form.cbComPort->setCurrentIndex(-1);
        form.cbComPort->setText(QStringLiteral("COM0"));
    }
    form.edAddress->setText(QStringLiteral("0"));
}

void TfrmMain::btStartClick() {
    FoundCount = 0;
    PortParams.BaudIndex = kBaudIndex1200;
    PortParams.Parity = 0;
    PortParams.StopBits = 0;
    PortParams.TimeoutMs = kManualTimeoutMs;

    // A port text that is no "COM" and a number names no port either.
    const int comNumber = ComNumberOfPortName(cbComPort->text()).value_or(0);
    PortParams.ComNumber = comNumber;
    PortParams.Path = ComPortPath(comNumber);
    ClearResultLine(*this);
    // For example, "COM0" or "xyz" gives 0 here, and the search stops before any port is opened.
    if (comNumber < 1) {
        ShowResultLine(*this, Qt::red, UiText::txtInvalidPort);
        return;
    }

    LinePort.ApplyPortParams(PortParams);
    LinePort.OpenPort();
    update();

    const int number = ClampedNumberFieldText(edAddress->text()).toInt();
    // An empty result means no accepted detector answered at this number.
    const std::optional<std::uint8_t> typeCode = AcceptedDetectorAt(number);
    if (!typeCode) {
        ShowResultLine(*this, Qt::red, UiText::txtManualNotFound);
        // The port is closed only on failure; on success it stays open for the speed switch below.
        LinePort.ClosePort();
        return;
    }

    ShowResultLine(*this, Qt::black, UiText::txtSensorFound);
    // The COM number is saved only after a detector is found.
    Settings().Write(SettingKey::ComNumber, comNumber);
    update();

    // The clamped number indexes DeviceFound and NumberBusy directly.
    const auto index = static_cast<std::size_t>(number);
    AddressDetector(number);
    ++FoundCount;
    DeviceFound[index] = true;
    SearchSucceeded = true;
    const QString item = ItemTextOf(number);
    cbAddress->addItem(item);
    cbAddress->setCurrentIndex(0);
    cbAddress->setText(item);
    NumberBusy[index] = true;
    cbStepAddress->addItem(item);
    cbStepAddress->setCurrentIndex(0);
    stAddr->setCaption(QString::number(number));
    TakeIdentity(*this, number, *typeCode);

    // The poll thread is about to use this line at 19200 baud: no second
    // search may reopen it at 1200.
    cbComPort->setEnabled(false);
    edAddress->setEnabled(false);
    btStart->setEnabled(false);

    SwitchLineSpeed({.reopenTimeoutMs = kTimeoutAfterSwitchMs, .settleMs = kSettleAfterSwitchMs});
    cbChange2Execute();
    ShowOneDetectorNumberPanel(*this);

    // A transmitter gets no polling and its search panel is hidden; any other detector starts
    // polling and enables the next and wizard buttons.
    if (CurrentDevice->SelectedIsTransmitter()) {
        ShowTransmitterOnlyView(*this);
        sPanel17->hide();
    } else {
        StartPolling();
        btNext3->setEnabled(true);
        btSetupWizard3->setEnabled(true);
        PutGlyph(sbtSound, SoundGlyphFile(SoundOn));
    }
    if (const std::optional<QString> flag = FlagGlyphFile(LanguageIndex)) PutGlyph(sbtLang, *flag);
    cbAddress->clearFocus();
    cbStepAddress->clearFocus();
}

void TfrmMain::edAddressChange() {
    // Any edit resets the screen first, even when the text needs no clamping.
    ReturnToReady(*this);
    const QString text = edAddress->text();
    const QString allowed = ClampedNumberFieldText(text);
    if (allowed == text) return;
    edAddress->setText(allowed);
    // An emptied field holds "0" selected, so that the next digit replaces it.
    if (allowed == QStringLiteral("0")) edAddress->selectAll();
}

void TfrmMain::edAddressKeyPress(QChar& key) {
    const bool digit = key >= u'0' && key <= u'9';
    // A non-digit key other than backspace is replaced by a null character, so the key is dropped.
    if (!digit && key != u'\b') key = QChar();
}

void TfrmMain::cbComPortChange() { ReturnToReady(*this); }

}  // namespace vellora
