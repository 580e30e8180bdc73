#include "platform/message_sink.h"

#include "support/recording_message_sink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace vellora {
namespace {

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

TEST(MessageSink, MessageFromAnotherThreadWaitsForTheMainThread) {
    MessageBoxCloser closer;
    std::thread worker([] { ShowMessage("from the worker"); });
    worker.join();  // returns without a box having been shown
    EXPECT_TRUE(closer.Shown().isEmpty());

    QElapsedTimer patience;
    patience.start();
    while (closer.Shown().isEmpty() && patience.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(closer.Shown(), QStringList{"from the worker"});
}

}  // namespace
}  // namespace vellora
