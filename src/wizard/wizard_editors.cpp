#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/letter_speed_change.h"
#include "mainwindow/logical_number_change.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_lists.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "wizard/wizard_pages.h"

// The editors on the wizard's pages: the detector choice and the number
// setting of step 1, the letter of step 2 and the speed of step 3. They work
// on the selected detector through the main screen's dialogs and writes.

namespace vellora {

namespace {

// The detector just chosen gets this long before it is asked who it is.
constexpr std::int64_t kPauseBeforeIdentifyMs = 500;
// ...and the detector just given number 0 this long before it is read.
constexpr std::int64_t kPauseBeforeReadingNumberZeroMs = 100;

}  // namespace

// From here on every command and every poll goes to the chosen number, even
// when nothing answers there: the polls then report the lost link. A number
// typed into the list comes here once the typing is done, and counts as its
// found detector's item; any other text is a typo, which sends nothing and
// shows the selected detector again: polling a number nobody was found at
// would end the program.
//
// The chosen detector is read as the main list's selection reads it: the
// user may go on at once, and the status bar, the later steps and their
// writes are about it from the moment this returns.
void TfrmMain::cbStepAddressChange() {
    const std::optional<int> number = FoundNumberOfText(*cbStepAddress);
    if (!number) {
        SelectNumberItem(*cbStepAddress, CurrentDevice->LogicalNumber);
        return;
    }
    SelectNumberItem(*cbStepAddress, *number);
    LeaveNoDetectorInAlignment(*number);
    AddressDetector(*number);
    MainThreadClock().SleepMs(kPauseBeforeIdentifyMs);
    actOprosExecute();
    // The main list shows the same detector (none when it lists no such number).
    SelectNumberItem(*cbAddress, *number);
}

void TfrmMain::cbStepAddressCloseUp() { cbStepAddress->clearFocus(); }

// A detector given number 0 is read at once; polling follows any other
// number by itself.
void TfrmMain::btStepChangeAddrClick() {
    if (!ChangeLogicalNumberThroughDialog(*this)) return;
    if (ChosenNumber != 0) return;
    MainThreadClock().SleepMs(kPauseBeforeReadingNumberZeroMs);
    cbChange2Execute();
}

// The field is written by the number dialog alone, with a number 0..31.
void TfrmMain::edStepAddrChange() {
    btStepOk->setEnabled(!edStepAddr->text().isEmpty());
    if (stAddr->caption().toInt() > kLogicalNumberCount - 1) {
        stAddr->setCaption(QString::number(kLogicalNumberCount - 1));
    }
}

// Unlike the main screen's, every detector gets the full state block here.
void TfrmMain::btStepLetterClick() {
    if (!AskForLetter(*this)) return;
    if (WriteStateBlock(*CurrentDevice, {StateField::Letter, ChosenLetter - 1}) != WriteOutcome::Accepted) return;
    ShowStepValues(*this);
    LetterDrawn = false;
}

void TfrmMain::btStepSpeedClick() {
    if (!AskForSpeed(*this)) return;
    if (WriteStateBlock(*CurrentDevice, {StateField::SpeedIndex, ChosenSpeed}) != WriteOutcome::Accepted) return;
    SpeedDrawn = false;
    ShowStepValues(*this);
}

}  // namespace vellora
