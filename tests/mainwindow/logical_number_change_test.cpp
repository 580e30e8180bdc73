#include "mainwindow/logical_number_change.h"

#include "detector_change_fixture.h"
#include "link/line_lock.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/state_block_write.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "support/hang_bound.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace vellora::change_test {
namespace {

QStringList ItemsOf(const ComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
    return items;
}

QStringList Items(std::initializer_list<int> numbers) {
    QStringList items;
    for (int number : numbers) items << ItemTextOf(number);
    return items;
}

TEST(NumberDialog, BusyNumbersAreDisabledAndTheCurrentOneChecked) {
    std::array<bool, 32> busy{};
    busy[3] = busy[7] = true;
    TfrmNewAddr dialog(busy, 3, nullptr);
    for (int number = 0; number < 32; ++number) {
        const QRadioButton* button = dialog.rb[static_cast<std::size_t>(number)];
        EXPECT_EQ(button->text(), QString::number(number));
        EXPECT_EQ(button->isEnabled(), number != 3 && number != 7) << number;
        EXPECT_EQ(button->isChecked(), number == 3) << number;
    }
    EXPECT_FALSE(NumberChanged);
}

TEST(NumberList, SortsByNumberNotByText) {
    EXPECT_EQ(SortedNumberItems(Items({12, 7, 3, 31, 0})), Items({0, 3, 7, 12, 31}));
    EXPECT_EQ(SortedNumberItems({}), QStringList{});
    // Not a number: kept, after the numbers.
    EXPECT_EQ(SortedNumberItems({ItemTextOf(9), QStringLiteral("x"), ItemTextOf(2)}),
              (QStringList{ItemTextOf(2), ItemTextOf(9), QStringLiteral("x")}));
}

class LogicalNumberChangeTest : public DetectorChangeTest {
protected:
    // Detectors at 3 (selected) and 7, found by a search of the given type.
    void FoundThreeAndSeven(std::uint8_t searchType) {
        AddDetector(7, 42);
        SearchType = searchType;
        NumberBusy[3] = NumberBusy[7] = true;
        for (ComboBox* list : {form->cbAddress, form->cbStepAddress}) {
            list->addItems(Items({3, 7}));
            list->setCurrentIndex(0);
        }
        QObject::connect(form->cbAddress, &ComboBox::changed, [this] { ++selectionActions; });
        QObject::connect(form->cbStepAddress, &ComboBox::changed, [this] { ++selectionActions; });
    }
    // The user clicks the number's button (none when negative) and OK.
    void ChooseNumber(int number) {
        dialogs.play = [number](QDialog& dialog) {
            auto& numbers = dynamic_cast<TfrmNewAddr&>(dialog);
            if (number >= 0) numbers.rb[static_cast<std::size_t>(number)]->click();
            numbers.btOK->click();
        };
    }

    int selectionActions = 0;
};

TEST_F(LogicalNumberChangeTest, ChangingThreeToTwelveSendsOneFrameAndUpdatesTheLists) {
    FoundThreeAndSeven(0);
    ChooseNumber(12);
    form->btChangeAddrClick();

    const auto log = line.Requests();
    ASSERT_EQ(log.size(), 1u) << "no reading after the change";
    const std::vector<std::uint8_t> frame = log[0].request.bytes;
    ASSERT_EQ(frame.size(), 8u);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin(), frame.end() - 1)),
              (std::vector<std::uint8_t>{3, 0x00, 0, 12, 0, 0, 0}));
    EXPECT_TRUE(log[0].request.CrcOk());

    EXPECT_EQ(ItemsOf(*form->cbAddress), Items({7, 12}));
    EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(12));
    EXPECT_EQ(ItemsOf(*form->cbStepAddress), Items({7, 12}));
    EXPECT_EQ(form->cbStepAddress->currentText(), ItemTextOf(12));
    EXPECT_EQ(selectionActions, 0);
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("12"));
    EXPECT_EQ(form->edStepAddr->text(), QStringLiteral("12"));
    EXPECT_FALSE(NumberBusy[3]);
    EXPECT_TRUE(NumberBusy[12]);
    EXPECT_TRUE(NumberBusy[7]);
    EXPECT_EQ(device->LogicalNumber, 12);
    EXPECT_TRUE(NumberChanged);
    EXPECT_FALSE(frmNewAddr) << "the dialog is gone once closed";
    EXPECT_TRUE(line.DetectorAt(12).has_value());
    EXPECT_EQ(LinePort.BaudIndex, kBaudIndex19200) << "the port is not touched";
    EXPECT_TRUE(clock.pauses.empty());

    // The detector keeps its state under its new number: a write needs no reading first.
    line.Log().Clear();
    EXPECT_EQ(WriteStateBlock(*device, {StateField::ThresholdStep, 9}), WriteOutcome::Accepted);
    ASSERT_EQ(line.Requests().size(), 1u);
    EXPECT_EQ(line.Requests()[0].request.Number(), 12);
    EXPECT_EQ(DataBytesOf(line.Requests()[0]), (std::array<std::uint8_t, 4>{0x19, 1, 0, 0}));
}

TEST_F(LogicalNumberChangeTest, OnlyTheMainListIsSortedAndOnlyAfterAnAutomaticSearch) {
    const std::pair<std::uint8_t, QStringList> cases[] = {{0, Items({1, 3})}, {1, Items({3, 1})}};
    for (const auto& [searchType, mainList] : cases) {
        SetUpLine(41);
        FoundThreeAndSeven(searchType);
        ChooseNumber(1);
        // Changing 7, the number that sorts last, to 1.
        device->LogicalNumber = 7;
        form->stAddr->setCaption(QStringLiteral("7"));
        form->btChangeAddrClick();
        EXPECT_EQ(ItemsOf(*form->cbAddress), mainList) << int(searchType);
        EXPECT_EQ(ItemsOf(*form->cbStepAddress), Items({3, 1})) << int(searchType);
        EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(1));
        EXPECT_EQ(device->LogicalNumber, 1);
    }
}

// No good reply to the set-number command: where the detector answers
// afterwards tells whether it took the number. Numbers without a detector
// answer at once with a type code of no model.
TEST_F(LogicalNumberChangeTest, WithoutAGoodReplyTheChangeIsTakenOnlyWhenTheDetectorMoved) {
    struct Case {
        const char* what;
        sim::Fault fault;
        bool detectorGone;  // nothing answers at 3 nor at 12
        std::vector<int> identified;  // the numbers asked after the command, in order
        bool taken;
    } cases[] = {
        {"reply with a bad CRC", sim::Fault::BadCrc(), false, {3, 12}, true},
        {"reply with another reply code", sim::Fault::WrongReplyCode(), false, {3, 12}, true},
        {"noise for a reply", sim::Fault::Garbage(), false, {3, 12}, true},
        {"command never heard", sim::Fault::Garbage().Unheard(), false, {3}, false},
        {"detector gone", sim::Fault::Garbage().Unheard(), true, {3, 12}, false},
    };
    for (const Case& c : cases) {
        SetUpLine(41);
        line.RemoveDetectors(12);
        line.RemoveDetectors(7);
        line.ClearFaults();
        line.Log().Clear();
        FoundThreeAndSeven(0);
        line.AnswerVacantNumbers(0);
        if (c.detectorGone) line.RemoveDetectors(kNumber);
        line.InjectFault(kNumber, c.fault.OnlyFor(frame::kSetDeviceParam).Times(1));
        ChooseNumber(12);
        form->btChangeAddrClick();

        const auto log = line.Requests();
        ASSERT_EQ(log.size(), 1 + c.identified.size()) << c.what;
        EXPECT_TRUE(log[0].request.IsSetDeviceParam()) << c.what;
        EXPECT_TRUE(log[0].faulted) << c.what;
        for (std::size_t i = 0; i < c.identified.size(); ++i) {
            EXPECT_TRUE(log[i + 1].request.IsIdentify()) << c.what;
            EXPECT_EQ(log[i + 1].request.Number(), c.identified[i]) << c.what;
        }
        const int number = c.taken ? 12 : kNumber;
        EXPECT_EQ(ItemsOf(*form->cbAddress), c.taken ? Items({7, 12}) : Items({3, 7})) << c.what;
        EXPECT_EQ(form->stAddr->caption(), QString::number(number)) << c.what;
        EXPECT_EQ(NumberBusy[3], !c.taken) << c.what;
        EXPECT_EQ(NumberBusy[12], c.taken) << c.what;
        EXPECT_EQ(device->LogicalNumber, number) << c.what;
        EXPECT_EQ(NumberChanged, c.taken) << c.what;
        EXPECT_TRUE(messages.Messages().isEmpty()) << c.what;
    }
}

TEST_F(LogicalNumberChangeTest, OkWithoutAChoiceSendsNothing) {
    FoundThreeAndSeven(0);
    ChooseNumber(-1);
    form->btChangeAddrClick();
    form->btChangeAddrClick();
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_TRUE(line.Requests().empty());
    EXPECT_EQ(ChosenNumber, kNoNumberChosen);
    EXPECT_EQ(device->LogicalNumber, 3);
}

TEST_F(LogicalNumberChangeTest, TheDialogWorksAlikeTheSecondTime) {
    FoundThreeAndSeven(0);
    ChooseNumber(12);
    form->btChangeAddrClick();
    bool twelveChecked = false;
    bool twelveEnabled = true;
    dialogs.play = [&](QDialog& dialog) {
        auto& numbers = dynamic_cast<TfrmNewAddr&>(dialog);
        twelveChecked = numbers.rb[12]->isChecked();
        twelveEnabled = numbers.rb[12]->isEnabled();
        numbers.rb[20]->click();
        numbers.btOK->click();
    };
    form->btChangeAddrClick();
    EXPECT_TRUE(twelveChecked);
    EXPECT_FALSE(twelveEnabled);
    EXPECT_EQ(ItemsOf(*form->cbAddress), Items({7, 20}));
    EXPECT_EQ(device->LogicalNumber, 20);
    EXPECT_EQ(line.Requests().back().request.Number(), 12);
}

// No good reply comes back: the change to 0 is sent twice, taken all the
// same, and the line is switched again, in this order.
TEST_F(LogicalNumberChangeTest, ChangingToZeroReswitchesTheLine) {
    FoundThreeAndSeven(0);
    line.InjectFault(kNumber, sim::Fault::Garbage());
    // Nobody listens at 1200 baud; noise ends the wait for the broadcast's reply.
    line.InjectFault(frame::kBroadcastNumber, sim::Fault::Garbage());
    ChooseNumber(0);
    form->btChangeAddrClick();

    const auto log = line.Requests();
    ASSERT_EQ(log.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_TRUE(log[i].request.IsSetDeviceParam());
        EXPECT_EQ(log[i].request.Number(), kNumber);
        EXPECT_EQ(log[i].request.Parameter(), frame::kParamNumberZero);
        EXPECT_EQ(log[i].request.Value(), 0);
        EXPECT_EQ(log[i].lineBaud, 19200);
    }
    EXPECT_EQ(log[2].request.Number(), frame::kBroadcastNumber);
    EXPECT_EQ(log[2].request.Parameter(), frame::kParamLineSpeed);
    EXPECT_EQ(log[2].request.Value(), kBaudIndex19200);
    EXPECT_EQ(log[2].lineBaud, 1200);

    EXPECT_EQ(line.LineBaud(), 19200);
    EXPECT_TRUE(LinePort.IsOpen());
    EXPECT_EQ(LinePort.TimeoutMs, 450);
    EXPECT_EQ(PortParams.TimeoutMs, 450);
    EXPECT_EQ(clock.pauses, (std::vector<std::int64_t>{300, 300, 300, 300}));
    EXPECT_EQ(ItemsOf(*form->cbAddress), Items({0, 7}));
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("0"));
    EXPECT_TRUE(NumberBusy[0]);
    EXPECT_EQ(form->edStepAddr->text(), QString()) << "only a number 1..31 goes into the wizard's field";
    EXPECT_EQ(device->LogicalNumber, 0);
    EXPECT_TRUE(NumberChanged);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_FALSE(ReqSemaphore.Paused());
}

// Sleeps a fifth of each pause for real, so that the poll thread, free to
// run, would try its next cycle while the line is being re-switched. The main
// thread's clock: only the main thread calls it.
class ShortenedClock final : public Clock {
public:
    std::int64_t NowMs() const override { return SystemClock().NowMs(); }
    void SleepMs(std::int64_t ms) override {
        SystemClock().SleepMs(ms / 5);
        lastWake = std::chrono::steady_clock::now();
    }

    // When the last pause ended: the re-switch ends with one.
    std::chrono::steady_clock::time_point lastWake;
};

// The poll thread runs in these.
class LogicalNumberChangeThreadTest : public LogicalNumberChangeTest {};

// Polling is held off from the user's OK until the device record holds the
// new number, the re-switch included; from then on it may go on at once, so
// what comes after the broadcast is polls of the new number and nothing else,
// however soon they follow the main thread's return.
TEST_F(LogicalNumberChangeThreadTest, NoPollFallsInsideTheChange) {
    FoundThreeAndSeven(0);
    ShortenedClock shortened;
    SetMainThreadClock(&shortened);
    line.InjectFault(frame::kBroadcastNumber, sim::Fault::Garbage());
    PollThread->Start();
    // A few cycles under way, so that one is due while the change runs.
    ASSERT_TRUE(WaitUntil([this] { return line.Requests().size() >= 4; }));
    ChooseNumber(0);
    form->btChangeAddrClick();
    ASSERT_EQ(device->LogicalNumber, 0);
    const auto reswitchEnd = shortened.lastWake;

    const auto firstChange = [](const std::vector<sim::LoggedRequest>& log) {
        return std::find_if(log.begin(), log.end(), [](const auto& entry) { return entry.request.IsSetDeviceParam(); });
    };
    const auto broadcastIn = [&](const std::vector<sim::LoggedRequest>& log) {
        return std::find_if(firstChange(log), log.end(), [](const auto& entry) {
            return entry.request.Number() == frame::kBroadcastNumber;
        });
    };
    // Polling goes on.
    ASSERT_TRUE(WaitUntil([&] {
        const auto log = line.Requests();
        const auto broadcast = broadcastIn(log);
        return broadcast != log.end() && log.end() - broadcast > 2;
    }));
    const auto log = line.Requests();
    const auto first = firstChange(log);
    const auto broadcast = broadcastIn(log);
    ASSERT_NE(broadcast, log.end());
    EXPECT_EQ(std::count_if(first, broadcast, [](const auto& e) { return e.request.IsReadBlock(); }), 0)
        << "a poll fell between the new number and the re-switch";
    for (auto entry = broadcast + 1; entry != log.end(); ++entry) {
        const auto index = entry - log.begin();
        EXPECT_TRUE(entry->request.IsReadBlock()) << "request " << index;
        EXPECT_EQ(entry->request.Number(), 0) << "request " << index;
        EXPECT_EQ(entry->lineBaud, 19200) << "request " << index;
        EXPECT_GE(entry->time, reswitchEnd) << "request " << index << " went out during the re-switch's last pause";
    }
}

TEST_F(LogicalNumberChangeThreadTest, NoPollGoesToTheNumberGivenUp) {
    FoundThreeAndSeven(0);
    // A poll cycle has begun while an exchange of the main thread holds the
    // line; the user's OK pauses polling before that poll gets the line.
    std::optional<LinePauseGuard> pollingPaused;
    {
        const LineLockGuard mainExchange(ReqSemaphore);
        PollThread->Start();
        // Nothing served meanwhile: an event that took the line would wait
        // for this thread.
        ASSERT_TRUE(WaitUntil([] { return ReqSemaphore.Waiters() > 0; }, WhileWaiting::ServeNothing))
            << "the poll thread never asked for the line";
        ASSERT_EQ(ReqSemaphore.Waiters(), 1u) << "the poll thread waits for the line";
    }
    pollingPaused.emplace(ReqSemaphore);
    ChooseNumber(12);
    form->btChangeAddrClick();
    ASSERT_EQ(device->LogicalNumber, 12);
    pollingPaused.reset();

    auto readsAfterTheChange = [this] {
        const auto log = line.Requests();
        const auto change = std::find_if(log.begin(), log.end(),
                                         [](const auto& entry) { return entry.request.IsSetDeviceParam(); });
        return change == log.end() ? std::vector<sim::LoggedRequest>{}
                                   : std::vector<sim::LoggedRequest>(change + 1, log.end());
    };
    ASSERT_TRUE(WaitUntil([&] { return readsAfterTheChange().size() >= 3; }));
    const auto after = readsAfterTheChange();
    ASSERT_GE(after.size(), 3u);
    for (const auto& entry : after) {
        EXPECT_TRUE(entry.request.IsReadBlock());
        EXPECT_EQ(entry.request.Number(), 12) << "a poll went to the number the detector gave up";
    }
}

// The detector takes its new number but its reply is spoilt on the line:
// polling goes on at the new number, where it answers, instead of losing the
// link at the old one until the program gives up.
TEST_F(LogicalNumberChangeThreadTest, PollingFollowsADetectorWhoseReplyToItsNewNumberWasSpoilt) {
    FoundThreeAndSeven(0);
    line.AnswerVacantNumbers(0);
    line.InjectFault(kNumber, sim::Fault::BadCrc().OnlyFor(frame::kSetDeviceParam).Times(1));
    PollThread->Start();
    ASSERT_TRUE(line.WaitForRequests(2, kHangBound));
    ChooseNumber(12);
    test::ClickOn(form->btChangeAddr);
    ASSERT_EQ(device->LogicalNumber, 12);
    ASSERT_TRUE(line.DetectorAt(12).has_value());

    const auto pollsAfterTheChange = [this] {
        const auto log = line.Requests();
        const auto change = std::find_if(log.begin(), log.end(),
                                         [](const auto& entry) { return entry.request.IsSetDeviceParam(); });
        std::vector<sim::LoggedRequest> polls;
        if (change == log.end()) return polls;
        std::copy_if(change + 1, log.end(), std::back_inserter(polls),
                     [](const auto& entry) { return entry.request.IsReadBlock(); });
        return polls;
    };
    // As many polls as would end the program were they all to fail.
    const std::size_t enough = TReqInfoThread::kFailuresTolerated + 1;
    ASSERT_TRUE(WaitUntil([&] { return pollsAfterTheChange().size() >= enough; }));
    PollThread->Stop();
    const auto polls = pollsAfterTheChange();
    ASSERT_GE(polls.size(), enough);
    for (const auto& entry : polls) {
        EXPECT_EQ(entry.request.Number(), 12);
        EXPECT_EQ(entry.reply.size(), 8u) << "the detector answers every poll";
    }
    EXPECT_EQ(PollThread->FailCounter(), 0);
    EXPECT_FALSE(PollThread->AbortRequested);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

}  // namespace
}  // namespace vellora::change_test
