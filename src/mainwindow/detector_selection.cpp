#include "link/frames.h"
#include "link/port_params.h"
#include "link/state_block.h"
#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/speed_range_text.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_lists.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"

// Choosing the detector every later command and poll goes to, and reading its
// identity, firmware and state into the device record.

namespace vellora {

void TfrmMain::cbChange2Execute() {
    cbAddress->clearFocus();
    const std::optional<int> number = FoundNumberOfText(*cbAddress);
    if (!number) return;
    SelectDetector(*number);
}

bool TfrmMain::SelectDetector(int number) {
    SelectNumberItem(*cbAddress, number);
    AddressDetector(number);
    return SearchSucceeded && actOprosExecute();
}

void TfrmMain::AddressDetector(int number) {
    SendPendingThresholdWrites();
    CurrentDevice->LogicalNumber = static_cast<std::int16_t>(number);
}

bool TfrmMain::actOprosExecute() {
    VLORPELIX1& device = *CurrentDevice;
    const int number = device.LogicalNumber;
    StatusBar1->setPanelText(2, QStringLiteral("COM ") + QString::number(PortParams.ComNumber));
    ShowLogicalNumber(*this, number);

    std::uint8_t out[6] = {};
    const bool identified = device.Identify(number, out) == 0;
    if (identified) {
        TakeIdentity(*this, number, out[1]);
        MainThreadClock().SleepMs(kPauseAfterIdentifyMs);
    } else {
        ShowModel(*this);
    }

    const bool infoRead = device.ReadBlock(number, frame::kInfoBlock, frame::kNormalReading, out) == 0;
    if (infoRead) {
        const InfoReading info = DecodeInfoBlock(out);
        device.FirmwareMajor = info.FirmwareMajor;
        device.FirmwareMinor = info.FirmwareMinor;
        device.FirmwareOf = number;
    }
    ShowFirmware(*this);

    const bool stateRead = device.ReadBlock(number, frame::kStateBlock, frame::kNormalReading, out) == 0;
    if (stateRead) StoreStateReading(device, number, DecodeStateBlock(out));
    // The speed and letter boxes show this detector's values, never those of
    // the one selected before it: drawn now from its reading, or else, empty
    // till then, by the refresh after the first poll of it.
    const bool stateHeld = device.HoldsStateOfSelected();
    stSpeed->setCaption(stateHeld ? SpeedRangeText(device.SpeedIndex) : QString());
    SpeedDrawn = stateHeld;
    stLetter->setCaption(stateHeld ? QString::number(device.Letter + 1) : QString());
    LetterDrawn = stateHeld;
    stAddr->setCaption(QString::number(number));
    SliderDrawn = false;
    return identified || infoRead || stateRead;
}

void TfrmMain::cbAddressCloseUp() {
    cbAddress->clearFocus();
    stLetter->setFocus();
}

void TfrmMain::btNext3Click() {
    for (QWidget* panel : {sPanel1, sPanel3, sPanel4, sPanel5, sPanel2}) panel->show();
    for (QWidget* control : {static_cast<QWidget*>(sPanel9), static_cast<QWidget*>(sPanel10),
                             static_cast<QWidget*>(sPanel17), static_cast<QWidget*>(lbSearch),
                             static_cast<QWidget*>(btNext2), static_cast<QWidget*>(btSetupWizard2),
                             static_cast<QWidget*>(btStopSearch), static_cast<QWidget*>(btReSearch)}) {
        control->hide();
    }
    MainScreenEntered = true;
    ArrangeLayout(*this, LanguageIndex, WindowMaximized);
    // The status line shown again may have moved the gauge.
    KeepSlidersOnGauges();
}

}  // namespace vellora
