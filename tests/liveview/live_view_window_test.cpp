#include "branding/branding.h"
#include "liveview/live_view_fixture.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "localisation/apply_language.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "support/recording_message_sink.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace vellora {
namespace {

using live_test::ServeUntil;

// The main window polled by the program's own poll thread, as after a
// search, with the detector on the simulated line.
class LiveViewWindowThreadTest : public live_test::DetectorOnLine {
protected:
    LiveViewWindowThreadTest() {
        ResetMainGlobals();
        ResetLiveViewState();
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        // The window's own thread, but one that does not sleep out its pauses.
        delete PollThread;
        PollThread = new TReqInfoThread(true, clock_);
        PollThread->SetDisplay(&form_);
        MainScreenEntered = true;
    }
    ~LiveViewWindowThreadTest() override { form_.close(); }

    RecordingMessageSink messages_;
    TfrmMain form_{VelloraBranding()};
};

TEST_F(LiveViewWindowThreadTest, ALostLineShowsNoLinkAndTheSixthFailureEndsTheProgram) {
    UpdateDetector([](sim::Detector& d) { d.state.alarm = true; });
    PollThread->Start();
    ASSERT_TRUE(ServeUntil([&] { return form_.lbState->caption() == UiTexts()[UiText::txtAlarm]; }));
    line_.HangUp();

    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(form_.shState->brushColor(), ToQColor(ViewColour::Silver));
    EXPECT_EQ(form_.shStatus->brushColor(), ToQColor(ViewColour::Silver));
    EXPECT_EQ(form_.lbState->caption(), "Connection failed.");
    EXPECT_EQ(form_.cZone1->progress(), 0);
    EXPECT_EQ(form_.cZone1->foreColor(), ToQColor(ViewColour::Gray));
    EXPECT_EQ(messages_.Messages(), QStringList{"Communication error. The program will be closed!"});
    EXPECT_EQ(PollThread->FailCounter(), 6);

    // After the event loop the program lets go of the line: the thread ends.
    form_.close();
    EXPECT_EQ(PollThread, nullptr);
}

TEST_F(LiveViewWindowThreadTest, ClosingTheWindowWithAHandOverPendingEndsWithoutAHang) {
    PollThread->Start();
    // Nothing served: the first result waits in the hand-over.
    ASSERT_TRUE(line_.WaitForRequests(2));
    const QString stateBefore = form_.lbState->caption();
    form_.close();
    EXPECT_EQ(PollThread, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_.lbState->caption(), stateBefore) << "the cancelled result was never shown";
}

}  // namespace
}  // namespace vellora
