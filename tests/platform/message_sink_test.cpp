/*
 * Checks how user messages travel. A RecordingMessageSink takes them while it lives and then
 * restores the sink it replaced. Without one, a modal box is shown on the main thread, and
 * messages or escaped exceptions from other threads are queued for the main thread instead of
 * shown where they arose.
 */
#include "platform/message_sink.h"

#include "support/recording_message_sink.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace vellora {
namespace {

// Recorders stack: the inner one takes messages only within its scope, and its end restores the
// outer one.
TEST(MessageSink, RecordersNestAndPutBackWhatTheyReplaced) {
    RecordingMessageSink outer;
    {
        RecordingMessageSink inner;
        ShowMessage("to the inner one");
        EXPECT_EQ(inner.Messages(), QStringList{"to the inner one"});
    }
    ShowMessage("to the outer one");
    EXPECT_EQ(outer.Messages(), QStringList{"to the outer one"});
}

// Closes the next message box as soon as it is up and keeps its text.
class MessageBoxCloser {
public:
    // The timer polls every millisecond, so it fires inside the box's own modal loop and closes
    // the box; otherwise ShowMessage would not return.
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_ << box->text();
                box->accept();
            }
        });
        timer_.start(1);
    }
    QStringList Shown() const { return shown_; }

private:
    QTimer timer_;
    QStringList shown_;
};

TEST(MessageSink, ProgramShowsAModalBoxOnTheMainThread) {
    MessageBoxCloser closer;
    ShowMessage("Unable to write to Settings.ini");
    EXPECT_EQ(closer.Shown(), QStringList{"Unable to write to Settings.ini"});
}

// The worker returns at once, and the box appears only once WaitUntil lets the main thread's event
// loop run.
TEST(MessageSinkThreadTest, MessageFromAnotherThreadWaitsForTheMainThread) {
    MessageBoxCloser closer;
    const QString text = QStringLiteral("from the worker");
    std::thread worker([&text] { ShowMessage(text); });
    worker.join();  // returns without a box having been shown
    EXPECT_TRUE(closer.Shown().isEmpty());

    EXPECT_TRUE(WaitUntil([&] { return !closer.Shown().isEmpty(); }));
    EXPECT_EQ(closer.Shown(), QStringList{"from the worker"});
}

// What escapes a routine on another thread is shown as on the main thread,
// and only there.
TEST(MessageSinkThreadTest, AnExceptionEscapingOnAnotherThreadIsShownOnTheMainThread) {
    RecordingMessageSink messages;
    std::thread worker([] {
        RunShowingExceptions([] { throw std::runtime_error("reading out of range"); });
        RunShowingExceptions([] { throw 42; });
    });
    worker.join();
    EXPECT_TRUE(messages.Messages().isEmpty());

    EXPECT_TRUE(WaitUntil([&] { return messages.Messages().size() == 2; }));
    // An exception that is no std::exception, such as the int, is shown with empty text.
    EXPECT_EQ(messages.Messages(), (QStringList{"reading out of range", ""}));
}

}  // namespace
}  // namespace vellora
