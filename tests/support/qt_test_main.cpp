#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "liveview/poll_thread.h"
#include "platform/main_thread_waker.h"

namespace {

// Suites whose names end in ThreadTest carry the label "threads", which
// `make tsan` runs again under ThreadSanitizer. A test that starts the poll
// thread in a suite named otherwise would escape that run: it fails here.
class PollThreadNeedsAThreadSuite final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        startsBefore_ = vellora::TReqInfoThread::StartsInProcess();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (vellora::TReqInfoThread::StartsInProcess() == startsBefore_) return;
        if (std::string_view(test.test_suite_name()).ends_with("ThreadTest")) return;
        std::fprintf(stderr,
                     "%s.%s starts the poll thread: its suite's name must end in ThreadTest, "
                     "so that `make tsan` runs it.\n",
                     test.test_suite_name(), test.name());
        std::fflush(stderr);
        std::_Exit(1);
    }

private:
    int startsBefore_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Widget tests need no display; a caller may still choose another platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // As the program's entry does: what other threads hand to the main thread
    // is served from its event loop.
    vellora::MainThreadWaker::Instance().Watch();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PollThreadNeedsAThreadSuite);
    return RUN_ALL_TESTS();
}
