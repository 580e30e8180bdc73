#include "mainwindow/logical_number_change.h"

#include "link/frames.h"
#include "link/line_lock.h"
#include "link/port_params.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/dialogs/dialog_controls.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/line_speed_switch.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_lists.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/window_title.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace vellora {

namespace {

// The reply time-out the line keeps after a change to number 0.
constexpr std::int32_t kTimeoutAfterNumberZeroMs = 450;
// What the port and the detectors get between the steps of that re-switch.
constexpr std::int64_t kReswitchPauseMs = 300;

void ReswitchLineAfterNumberZero() {
    Clock& clock = MainThreadClock();
    clock.SleepMs(kReswitchPauseMs);
    LinePort.ClosePort();
    clock.SleepMs(kReswitchPauseMs);
    PortParams.BaudIndex = kBaudIndex1200;
    PortParams.TimeoutMs = kTimeoutAfterNumberZeroMs;
    LinePort.ApplyPortParams(PortParams);
    LinePort.OpenPort();
    clock.SleepMs(kReswitchPauseMs);
    SwitchLineSpeed({.reopenTimeoutMs = std::nullopt, .settleMs = kReswitchPauseMs});
}

bool IsLogicalNumber(int number) { return number >= 0 && number < kLogicalNumberCount; }

// A set-number command without a good reply may still have been carried out,
// the reply alone spoilt or lost on the line. Where the detector now answers
// tells: gone from its old number and found at the new one, it has the new
// number, and polling the old one would only lose the link.
bool TookTheNewNumber(int oldNumber, int newNumber) {
    return !AcceptedDetectorAt(oldNumber) && AcceptedDetectorAt(newNumber);
}

// The detectors known on the line, the number displays and the lists of the
// main window and the wizard.
void ShowNumberChange(TfrmMain& form, int oldNumber, int newNumber) {
    bool shownIsNumber = false;
    const int shown = form.stAddr->caption().toInt(&shownIsNumber);
    if (shownIsNumber && IsLogicalNumber(shown)) NumberBusy[static_cast<std::size_t>(shown)] = false;
    NumberBusy[static_cast<std::size_t>(newNumber)] = true;
    // The wizard offers the number setting while a detector answers at 0: not
    // once that detector has been given another number.
    if (IsLogicalNumber(oldNumber)) DeviceFound[static_cast<std::size_t>(oldNumber)] = false;
    DeviceFound[static_cast<std::size_t>(newNumber)] = true;
    form.stAddr->setCaption(QString::number(newNumber));
    ShowLogicalNumber(form, newNumber);

    ReplaceNumberItem(*form.cbAddress, oldNumber, newNumber);
    ReplaceNumberItem(*form.cbStepAddress, oldNumber, newNumber);
    // After an automatic search the main list stays in order; the wizard's
    // list keeps the new number last.
    if (SearchType == 0) SortAddressList(*form.cbAddress);
    SelectNumberItem(*form.cbAddress, newNumber);
    SelectNumberItem(*form.cbStepAddress, newNumber);
}

}  // namespace

bool ChangeLogicalNumber(TfrmMain& form, int newNumber) {
    if (!IsLogicalNumber(newNumber)) return false;
    VLORPELIX1& device = *CurrentDevice;
    // Made on the detector under its old number, and written to it there.
    form.SendPendingThresholdWrites();
    const LinePauseGuard pollingPaused(ReqSemaphore);
    const int oldNumber = device.LogicalNumber;
    std::uint8_t out[frame::kOutLength] = {};

    if (newNumber == 0) {
        // Taken whatever comes back: the detector may have changed its number
        // and lost only the reply, so that it no longer answers at the old one.
        if (device.SetDeviceParam(oldNumber, frame::kParamNumberZero, 0, out) != 0) {
            device.SetDeviceParam(oldNumber, frame::kParamNumberZero, 0, out);
        }
        ShowNumberChange(form, oldNumber, newNumber);
        NumberChanged = true;
        ReswitchLineAfterNumberZero();
    } else {
        const auto value = static_cast<std::uint8_t>(newNumber);
        if (device.SetDeviceParam(oldNumber, frame::kParamNumber, value, out) != 0 &&
            !TookTheNewNumber(oldNumber, newNumber)) {
            return false;
        }
        ShowNumberChange(form, oldNumber, newNumber);
        form.edStepAddr->setText(QString::number(newNumber));
        NumberChanged = true;
    }
    device.Renumber(newNumber);
    return true;
}

QStringList SortedNumberItems(const QStringList& items) {
    std::vector<std::pair<int, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items) keyed.emplace_back(LogicalNumberOfText(item).value_or(INT_MAX), item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    for (const auto& [number, item] : keyed) sorted.append(item);
    return sorted;
}

void SortAddressList(ComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items.append(list.itemText(i));
    list.clear();
    list.addItems(SortedNumberItems(items));
}

bool ChangeLogicalNumberThroughDialog(TfrmMain& form) {
    const auto dialog = std::make_unique<TfrmNewAddr>(NumberBusy, CurrentDevice->LogicalNumber, &form);
    frmNewAddr = dialog.get();
    dialog->setWindowTitle(TitleFromCaption(UiTexts()[UiText::txtLogicNumber]));
    dialog->lbNewAddr->setCaption(UiTexts()[UiText::txtSelectNumber]);
    // Centred again for its caption: the dialog centred it while it was still empty.
    CentreOnDialog(dialog->lbNewAddr, *dialog);
    ResetChoice();
    // OK without a choice sends nothing.
    const bool changed = ShowModal(*dialog) && NumberChosen && ChangeLogicalNumber(form, ChosenNumber);
    NumberChosen = false;
    return changed;
}

void TfrmMain::btChangeAddrClick() { ChangeLogicalNumberThroughDialog(*this); }

}  // namespace vellora
