#include "platform/main_thread_waker.h"

#include "support/hang_bound.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace vellora {
namespace {

MainThreadWaker& Waker() { return MainThreadWaker::Instance(); }

TEST(MainThreadWakerThreadTest, WorkFromOtherThreadsRunsOnTheMainThreadInTheOrderPosted) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool allOnMain = true;
    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = MainThreadWaker::OnMainThread();
        for (const char* name : {"first", "second", "third"}) {
            Waker().Post([&, name] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.emplace_back(name);
            });
        }
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "posting waits for nothing, and nothing runs before the event loop";

    EXPECT_TRUE(WaitUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(allOnMain);
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThreadWaker::OnMainThread());
}

// A routine that shows a modal box must not hold up the work behind it:
// neither what was already waiting when it started nor what comes later.
TEST(MainThreadWakerThreadTest, WorkRunningAModalLoopLetsTheWorkBehindItRun) {
    for (const bool postedBeforeTheLoop : {true, false}) {
        SCOPED_TRACE(postedBeforeTheLoop ? "already waiting" : "posted during the loop");
        std::atomic<bool> laterRan{false};
        bool ranInsideTheLoop = false;
        bool loopEnded = false;
        const auto postLater = [&] {
            std::thread([&] { Waker().Post([&] { laterRan = true; }); }).join();
        };
        Waker().Post([&] {
            QEventLoop modal;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &modal, [&] {
                if (laterRan) modal.quit();
            });
            poll.start(1);
            QTimer::singleShot(kHangBound, &modal, &QEventLoop::quit);
            if (!postedBeforeTheLoop) postLater();
            modal.exec();
            ranInsideTheLoop = laterRan;
            loopEnded = true;
        });
        if (postedBeforeTheLoop) postLater();

        EXPECT_TRUE(WaitUntil([&] { return loopEnded; }));
        EXPECT_TRUE(ranInsideTheLoop);
    }
}

// Puts back what the end signals did before a test caught them, and drops
// the test's end.
class SignalDispositions {
public:
    SignalDispositions() {
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    ~SignalDispositions() {
        MainThreadWaker::Instance().CatchEndSignals(nullptr);
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

private:
    struct sigaction saved_[3] {};
};

TEST(MainThreadWakerThreadTest, AnEndSignalRunsTheEndOnTheMainThreadFromItsEventLoop) {
    SignalDispositions restore;
    for (const int signal : SignalDispositions::kSignals) {
        SCOPED_TRACE(signal);
        int ends = 0;
        Waker().CatchEndSignals([&] { ++ends; });
        // Sent by the main thread itself: in a fresh process, ThreadSanitizer's
        // runtime now and then loses a signal that another thread sends. The
        // program's own test sends them from outside.
        ::kill(::getpid(), signal);
        EXPECT_EQ(ends, 0) << "the handler only wakes the main thread";
        EXPECT_TRUE(WaitUntil([&] { return ends > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
}

// The fatal link message is up when the signal comes: the end runs inside
// its loop, so the program can end although nobody closes the box.
TEST(MainThreadWakerThreadTest, AnEndSignalIsServedInsideAModalLoop) {
    SignalDispositions restore;
    bool endedInsideTheLoop = false;
    bool loopEnded = false;
    QEventLoop* running = nullptr;
    Waker().CatchEndSignals([&] {
        endedInsideTheLoop = running != nullptr;
        if (running) running->quit();
    });
    Waker().Post([&] {
        QEventLoop modal;
        running = &modal;
        QTimer::singleShot(0, &modal, [] { ::raise(SIGTERM); });
        QTimer::singleShot(kHangBound, &modal, &QEventLoop::quit);
        modal.exec();
        running = nullptr;
        loopEnded = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return loopEnded; }));
    EXPECT_TRUE(endedInsideTheLoop);
}

TEST(MainThreadWakerThreadTest, ASignalTheProgramWasStartedWithIgnoredStaysIgnored) {
    SignalDispositions restore;
    std::signal(SIGHUP, SIG_IGN);
    int ends = 0;
    Waker().CatchEndSignals([&] { ++ends; });
    struct sigaction present {};
    ::sigaction(SIGHUP, nullptr, &present);
    EXPECT_EQ(present.sa_handler, SIG_IGN);
    ::raise(SIGHUP);
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vellora
