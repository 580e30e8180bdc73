#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/speed_range_text.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/letter_speed_change.h"
#include "mainwindow/logical_number_change.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_lists.h"
#include "mainwindow/search_screens.h"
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
void TfrmMain::cbStepAddressChange() {
    VLORPELIX1& device = *CurrentDevice;
    const std::optional<int> number = FoundNumberOfText(*cbStepAddress);
    if (!number) {
        SelectNumberItem(*cbStepAddress, device.LogicalNumber);
        return;
    }
    SelectNumberItem(*cbStepAddress, *number);
    device.LogicalNumber = static_cast<std::int16_t>(*number);
    // Nothing of its state is read here: the refresh after the first poll of
    // it draws its speed, letter and threshold sliders on the main screen.
    SpeedDrawn = false;
    LetterDrawn = false;
    SliderDrawn = false;
    MainThreadClock().SleepMs(kPauseBeforeIdentifyMs);

    std::uint8_t out[6] = {};
    if (device.Identify(*number, out) == 0) {
        TakeIdentity(*this, out[1]);
        ShowLogicalNumberInStatusBar(*this);
    }
    // The main list shows the same detector (none when it lists no such number).
    SelectNumberItem(*cbAddress, *number);
    stAddr->setCaption(QString::number(*number));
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
    stStepLetter->setCaption(QString::number(CurrentDevice->Letter + 1));
    LetterDrawn = false;
}

void TfrmMain::btStepSpeedClick() {
    if (!AskForSpeed(*this)) return;
    if (WriteStateBlock(*CurrentDevice, {StateField::SpeedIndex, ChosenSpeed}) != WriteOutcome::Accepted) return;
    SpeedDrawn = false;
    if (const std::optional<QString> text = SpeedRangeText(CurrentDevice->SpeedIndex)) {
        stStepSpeed->setCaption(*text);
    }
}

}  // namespace vellora
