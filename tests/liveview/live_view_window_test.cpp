/*
 * Runs the polled main window against the simulated line. One test loses the line after an alarm
 * has been shown and expects the no-link display, a single error message and the end of the event
 * loop after the sixth failure. The other closes the window while a poll result waits unserved and
 * expects the thread gone and the state caption unchanged.
 */
#include "liveview/polled_main_window_fixture.h"
#include "liveview/view_colour.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using LiveViewWindowThreadTest = live_test::PolledMainWindow;

TEST_F(LiveViewWindowThreadTest, ALostLineShowsNoLinkAndTheSixthFailureEndsTheProgram) {
    UpdateDetector([](sim::Detector& d) { d.state.alarm = true; });
    PollThread->Start();
    ASSERT_TRUE(WaitUntil([&] { return form_.lbState->caption() == UiTexts()[UiText::txtAlarm]; }));
    // Hanging up once the alarm caption is shown makes the failure display replace a shown alarm,
    // not a blank one.
    line_.HangUp();

    EXPECT_TRUE(RunEventLoopUntilExit());

    EXPECT_EQ(form_.shState->brushColor(), ToQColor(ViewColour::Silver));
    EXPECT_EQ(form_.shStatus->brushColor(), ToQColor(ViewColour::Silver));
    EXPECT_EQ(form_.lbState->caption(), "Connection failed.");
    EXPECT_EQ(form_.cZone1->progress(), 0);
    EXPECT_EQ(form_.cZone1->foreColor(), ToQColor(ViewColour::Gray));
    EXPECT_EQ(messages_.Messages(), QStringList{"Communication error. The program will be closed!"});
    // The failure counter stops at six: the program ends on the sixth failure rather than retrying
    // further.
    EXPECT_EQ(PollThread->FailCounter(), 6);

    // After the event loop the program lets go of the line: the thread ends.
    form_.close();
    EXPECT_EQ(PollThread, nullptr);
}

TEST_F(LiveViewWindowThreadTest, ClosingTheWindowWithAHandOverPendingEndsWithoutAHang) {
    PollThread->Start();
    // Nothing served: the first result waits in the hand-over.
    ASSERT_TRUE(line_.WaitForRequests(2, kHangBound));
    const QString stateBefore = form_.lbState->caption();
    form_.close();
    EXPECT_EQ(PollThread, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_.lbState->caption(), stateBefore) << "the cancelled result was never shown";
}

}  // namespace
}  // namespace vellora
