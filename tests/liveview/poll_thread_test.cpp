/*
 * Drives the poll thread against the simulated line of the DetectorOnLine fixture, with a
 * recording display standing in for the main window. Each hand-over either refreshes the view,
 * recording the values the poll decoded into the current device record, or reports a lost link.
 * Optional callbacks run inside that hand-over while the poll thread waits, so a fault, mode
 * change or hang-up they put on the line is what the next cycle meets. The tests check the order
 * and selectors of the block reads, the per-cycle clock pauses, how failures in a row end the
 * program, and how stale results and Stop are handled.
 */
#include "liveview/poll_thread.h"

#include "link/line_lock.h"
#include "liveview/live_view_fixture.h"
#include "liveview/live_view_state.h"
#include "localisation/apply_language.h"
#include "mainwindow/ui_texts.h"
#include "support/recording_message_sink.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vellora {
namespace {

using live_test::DetectorOnLine;
using live_test::kDetectorNumber;

// Stands in for the main window: keeps what each hand-over showed.
class RecordingDisplay final : public PollDisplay {
public:
    // One entry per hand-over: good is true for a refresh; a no-link report records false and
    // zeros, so the value fields mean nothing there.
    struct Shown {
        bool good;
        int mode;
        int prevMode;
        int thresholdStep;
        int signalValue;
        int signalLevel;
    };

    void RefreshView() override {
        // Read from the shared device record at hand-over time, so each entry is what the poll had
        // just decoded, not what the line holds now.
        shown.push_back({true, CurrentDevice->Mode, CurrentDevice->PrevMode, CurrentDevice->ThresholdStep,
                         CurrentDevice->SignalValue, CurrentDevice->SignalLevel});
        // The count already includes this refresh, so the callback gets 1 on the first hand-over;
        // tests key their line changes to that number.
        if (afterRefresh) afterRefresh(Refreshes());
    }
    void ReportNoLink() override {
        shown.push_back({false, 0, 0, 0, 0, 0});
        if (afterNoLink) afterNoLink(NoLinks());
    }

    // Both counts are recomputed from shown on every call; they are read from the test thread
    // while hand-overs run on the event loop.
    int Refreshes() const { return Count(true); }
    int NoLinks() const { return Count(false); }

    std::vector<Shown> shown;
    // Run inside the hand-over, the poll thread waiting: what they change on
    // the line the next cycle sees. Given the count so far.
    std::function<void(int)> afterRefresh;
    std::function<void(int)> afterNoLink;

private:
    // Each entry adds 1 when its flag matches and 0 otherwise.
    int Count(bool good) const {
        int n = 0;
        for (const Shown& s : shown) n += s.good == good;
        return n;
    }
};

class PollThreadTest : public DetectorOnLine {
protected:
    // English texts (index 0) are filled so the end-of-program message compares as English text.
    // The shared live-view state is reset so no earlier test's flags carry over, and the display
    // is set before any Start.
    PollThreadTest() {
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        ResetLiveViewState();
        thread_.SetDisplay(&display_);
    }

    RecordingDisplay display_;
    RecordingMessageSink messages_;
    // Uses the fixture's clock, which counts pauses instead of sleeping them; tests read it as
    // Pauses and OtherPauses.
    TReqInfoThread thread_{true, clock_};
};

// Counted in good cycles: ten cycles with selector 0 (indexes 0..9), then cycle 11 asks for the
// level and the count restarts. Cycle 11 itself counts as good, so the next level readings are
// cycles 21 and 31, at indexes 20 and 30.
TEST_F(PollThreadTest, InfoBlockOnceThenLevelReadingEveryTenthGoodCycle) {
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 32; }));
    thread_.Stop();

    const auto requests = line_.Requests();
    ASSERT_FALSE(requests.empty());
    // The info block read precedes every state read, and ReadsOfBlock shows it is never repeated.
    EXPECT_EQ(requests.front().request.Block(), 2) << "the info block comes first";
    EXPECT_EQ(ReadsOfBlock(2), 1);

    std::vector<int> expected(32, 0);
    expected[10] = expected[20] = expected[30] = 1;
    auto selectors = StateReadSelectors();
    // At least 32 refreshes mean at least 32 state reads, but the thread may have begun more
    // before Stop; only the first 32 are compared.
    selectors.resize(32);
    EXPECT_EQ(selectors, expected);
    // No pause other than the one taken before each cycle.
    EXPECT_EQ(clock_.OtherPauses(), 0);
    EXPECT_GE(clock_.Pauses(), 32) << "a pause before every cycle";
}

TEST_F(PollThreadTest, AlignmentModeAsksForTheLevelEveryCycleAndTheCountGoesOn) {
    // Set before Start, but the record still holds mode 0 until the first state read is decoded,
    // so cycle 1 asks with selector 0.
    UpdateDetector([](sim::Detector& d) { d.state.mode = 1; });
    display_.afterRefresh = [this](int refreshes) {
        // Inside refresh 20, so cycle 21 decodes mode 0 and cycle 22 is the first to go by mode 0
        // again.
        if (refreshes == 20) UpdateDetector([](sim::Detector& d) { d.state.mode = 0; });
    };
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 32; }));
    thread_.Stop();

    // Cycle 1 still goes by the record's mode 0; 2..21 by mode 1 (21 decodes
    // mode 0); 22 by the count of 21 good cycles, which starts it again.
    std::vector<int> expected(32, 1);
    expected[0] = 0;
    // Cycle 22 read the level and restarted the count. Cycles 22..31 make ten good cycles, so
    // cycle 32 (index 31) asks for the level again and keeps the 1.
    for (int cycle = 23; cycle <= 31; ++cycle) expected[cycle - 1] = 0;
    auto selectors = StateReadSelectors();
    selectors.resize(32);
    EXPECT_EQ(selectors, expected);
}

TEST_F(PollThreadTest, AFailedLevelReadingStillRestartsTheCount) {
    display_.afterRefresh = [this](int refreshes) {
        // One bad CRC, put on the line during refresh 10, hits the level reading of cycle 11.
        if (refreshes == 10) line_.InjectFault(kDetectorNumber, sim::Fault::BadCrc().Times(1));
    };
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 21; }));
    thread_.Stop();

    // The failed cycle 11 still restarts the count. Cycles 12..21 make ten good cycles, so cycle
    // 22 (index 21) asks again.
    std::vector<int> expected(22, 0);
    expected[10] = 1;  // failed
    expected[21] = 1;  // ten good cycles later
    auto selectors = StateReadSelectors();
    selectors.resize(22);
    EXPECT_EQ(selectors, expected);
    // The failed reading is handed over as exactly one no-link report.
    EXPECT_EQ(display_.NoLinks(), 1);
}

TEST_F(PollThreadTest, HandsTheDecodedValuesOverAndKeepsThePreviousMode) {
    UpdateDetector([](sim::Detector& d) {
        d.state.thresholdStep = 12;
        d.state.signalValue = 77;
        d.state.mode = 1;
    });
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 2; }));
    thread_.Stop();

    const auto& first = display_.shown[0];
    EXPECT_EQ(first.thresholdStep, 12);
    EXPECT_EQ(first.signalValue, 77);
    EXPECT_EQ(first.mode, 1);
    EXPECT_EQ(first.prevMode, 255) << "the first refresh counts as a mode change";
    EXPECT_EQ(display_.shown[1].prevMode, 1);
    // After the hand-over the poll thread copies Mode into the record's PrevMode, so the second
    // refresh sees no mode change.
    EXPECT_EQ(device_.PrevMode, 1);
}

struct VariantCase {
    const char* name;
    bool infoAnswered;
    int variant;
    float offset;
};

// A fresh thread per case, because only a thread's first exchange reads the info block and sets
// the offset.
TEST_F(PollThreadTest, TheVariantSetsTheSupplyOffsetOnce) {
    const VariantCase cases[] = {
        {"variant 0", true, 0, 2.16f},
        {"variant 1", true, 1, 1.44f},
        {"variant 2", true, 2, 1.44f},
        {"variant 3 keeps it", true, 3, 1.30f},
        {"info read failed", false, 0, 1.30f},
    };
    for (const VariantCase& c : cases) {
        // Reset before every case; the variant 3 case and the failed read show the value left as
        // it was.
        SupplyOffset = 1.30f;
        UpdateDetector([&](sim::Detector& d) { d.info.variant = static_cast<std::uint8_t>(c.variant); });
        // The single bad CRC is used up by the info read, the thread's first exchange; every state
        // read afterwards succeeds.
        if (!c.infoAnswered) line_.InjectFault(kDetectorNumber, sim::Fault::BadCrc().Times(1));
        // Clearing the log makes ReadsOfBlock count this case's thread alone.
        line_.Log().Clear();
        display_.shown.clear();

        TReqInfoThread thread(true, clock_);
        thread.SetDisplay(&display_);
        thread.Start();
        // Twelve refreshes pass the first level reading at cycle 11, and the info block is still
        // not asked again.
        ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 12; })) << c.name;
        thread.Stop();

        EXPECT_EQ(SupplyOffset, c.offset) << c.name;
        EXPECT_EQ(ReadsOfBlock(2), 1) << c.name << ": never asked again";
        // A failed info read sends no no-link report; only state reads do.
        EXPECT_EQ(display_.NoLinks(), 0) << c.name << ": a failed info read is not reported";
    }
}

TEST_F(PollThreadTest, TheSixthFailureInARowEndsTheProgramFiveDoNot) {
    // 1 info read + 5 state reads fail, one good cycle, five failures, one
    // good cycle, then failures for good.
    line_.InjectFault(kDetectorNumber, sim::Fault::BadCrc().Times(6));
    // Refresh 1 puts five more failures on the line and refresh 2 puts on endless ones, which
    // gives 5 reports, a good cycle, 5 reports, a good cycle, then 6 reports: 16 in all.
    display_.afterRefresh = [this](int refreshes) {
        EXPECT_TRUE(messages_.Messages().isEmpty());
        line_.InjectFault(kDetectorNumber, sim::Fault::BadCrc().Times(refreshes == 1 ? 5 : -1));
    };
    std::size_t requestsAtExit = 0;
    display_.afterNoLink = [&](int) {
        // FailCounter passes 5 at the sixth failure in a row; the request count taken then must
        // still hold after Stop.
        if (thread_.FailCounter() > 5) requestsAtExit = line_.Requests().size();
    };
    thread_.Start();
    // Serves the hand-overs on this thread until the program's end is decided.
    ASSERT_TRUE(RunEventLoopUntilExit());

    EXPECT_EQ(display_.Refreshes(), 2);
    EXPECT_EQ(display_.NoLinks(), 16);
    EXPECT_TRUE(thread_.AbortRequested);
    EXPECT_EQ(messages_.Messages(), QStringList{"Communication error. The program will be closed!"});
    thread_.Stop();
    EXPECT_EQ(line_.Requests().size(), requestsAtExit) << "no exchange after the end was decided";
}

TEST_F(PollThreadTest, AHungUpLineEndsTheProgram) {
    // After the first refresh the line no longer answers, giving six no-link reports before the
    // end.
    display_.afterRefresh = [this](int) { line_.HangUp(); };
    thread_.Start();
    ASSERT_TRUE(RunEventLoopUntilExit());
    thread_.Stop();
    EXPECT_EQ(display_.Refreshes(), 1);
    EXPECT_EQ(display_.NoLinks(), 6);
    EXPECT_EQ(messages_.Messages().size(), 1);
}

TEST_F(PollThreadTest, ASilentLineEndsTheProgram) {
    OpenPort(50);
    display_.afterRefresh = [this](int) { line_.InjectFault(kDetectorNumber, sim::Fault::Silence()); };
    thread_.Start();
    ASSERT_TRUE(RunEventLoopUntilExit());
    thread_.Stop();
    EXPECT_EQ(display_.NoLinks(), 6);
    EXPECT_EQ(messages_.Messages().size(), 1);
}

// Without the event loop running, the first hand-over is never served, so the thread blocks after
// its two requests: the info read and the first state read.
TEST_F(PollThreadTest, StopWithAHandOverPendingCancelsItAndJoins) {
    thread_.Start();
    // No events served: the poll thread waits in its first hand-over.
    ASSERT_TRUE(line_.WaitForRequests(2, kHangBound));
    thread_.Stop();
    // A hand-over still queued would run here; shown staying empty proves Stop dropped it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(display_.shown.empty()) << "a cancelled hand-over never runs";
    // Exactly two requests: the thread made no exchange after being stopped.
    EXPECT_EQ(line_.Requests().size(), 2u);
    thread_.Stop();  // twice is harmless
}

// No line fixture is needed: a thread that never starts touches neither the line nor the clock.
// Start after Stop leaves it unstarted, and destroying it takes no cycle.
TEST(PollThreadLifeThreadTest, ANeverStartedThreadEndsWithoutACycle) {
    live_test::QuickClock clock;
    {
        TReqInfoThread thread(true, clock);
        EXPECT_FALSE(thread.Started());
        thread.Stop();
        thread.Start();  // after Stop: stays stopped
        EXPECT_FALSE(thread.Started());
    }
    EXPECT_EQ(clock.Pauses(), 0);
}

TEST_F(PollThreadTest, AResultOlderThanTheUsersWriteIsDropped) {
    std::size_t afterFirst = 0;
    // The request count at the first refresh marks where the next cycle's exchange begins.
    display_.afterRefresh = [&](int) { afterFirst = line_.Requests().size(); };
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 1; }));
    display_.afterRefresh = nullptr;
    // The next result waits in the hand-over while the user sets step 9.
    ASSERT_TRUE(line_.WaitForRequests(afterFirst + 1, kHangBound));
    std::uint8_t out[6]{};
    const auto bytes = StateBlockWrite(41, 0, 0, 9, 0);
    // Written through the device record as the user's write would be; 0 means the write succeeded.
    ASSERT_EQ(device_.WriteBlock(kDetectorNumber, 3, bytes[0], bytes[1], 0, 0, out), 0);
    device_.ThresholdStep = 9;

    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 2; }));
    thread_.Stop();
    // From the second entry on every refresh shows 9, so the result read before the write was
    // dropped rather than shown.
    for (std::size_t i = 1; i < display_.shown.size(); ++i) EXPECT_EQ(display_.shown[i].thresholdStep, 9) << i;
    EXPECT_EQ(device_.ThresholdStep, 9);
}

TEST_F(PollThreadTest, AResultForTheNumberNoLongerSelectedIsDropped) {
    // A second detector at number 7 with a step of its own, so a refresh that shows step 2 can
    // only come from number 7.
    line_.AddDetector(7, 41);
    line_.Update(7, [](sim::Detector& d) { d.state.thresholdStep = 2; });
    std::size_t afterFirst = 0;
    display_.afterRefresh = [&](int) { afterFirst = line_.Requests().size(); };
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 1; }));
    display_.afterRefresh = nullptr;
    ASSERT_TRUE(line_.WaitForRequests(afterFirst + 1, kHangBound));
    // Switched while the result for the fixture's detector is on its way.
    device_.LogicalNumber = 7;

    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 2; }));
    thread_.Stop();
    EXPECT_EQ(display_.shown[1].thresholdStep, 2) << "the result for number 5 never showed";
}

TEST_F(PollThreadTest, APausedLineIsLeftAlone) {
    thread_.Start();
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= 2; }));
    {
        // The guard holds the line's semaphore for this scope; the poll thread must not exchange
        // anything while it is held.
        LinePauseGuard pause(ReqSemaphore);
        // A result still waiting in the hand-over is served here.
        QCoreApplication::processEvents();
        const std::size_t requests = line_.Requests().size();
        const int pauses = clock_.Pauses();
        // Held off either way: pausing before a cycle, or waiting for the line
        // in a cycle it began just before the pause.
        ASSERT_TRUE(WaitUntil([&] { return clock_.Pauses() >= pauses + 5 || ReqSemaphore.Waiters() > 0; }));
        EXPECT_EQ(line_.Requests().size(), requests);
    }
    const int refreshes = display_.Refreshes();
    // Once the guard is released, polling resumes and two more refreshes arrive.
    ASSERT_TRUE(WaitUntil([&] { return display_.Refreshes() >= refreshes + 2; }));
    thread_.Stop();
}

}  // namespace
}  // namespace vellora
