#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "link/line_lock.h"

namespace vellora {
namespace {

using namespace std::chrono_literals;

// A short look at whether another thread got past a wait it should not pass;
// only used where the point of the test is that something blocks.
constexpr auto kBlockedLongEnough = 30ms;

TEST(LineLock, OneHolderAtATime) {
    LineLock lock;
    lock.Acquire();
    auto other = std::async(std::launch::async, [&] {
        lock.Acquire();
        lock.Release();
    });
    EXPECT_EQ(other.wait_for(kBlockedLongEnough), std::future_status::timeout);
    lock.Release();
    other.get();
}

// The main thread may issue command after command: a poll exchange that was
// waiting still gets its turn in between.
TEST(LineLock, AWaitingThreadGoesBeforeTheOneThatJustReleased) {
    LineLock lock;
    std::atomic<bool> otherHadIt{false};
    lock.Acquire();
    auto other = std::async(std::launch::async, [&] {
        lock.Acquire();
        otherHadIt = true;
        lock.Release();
    });
    std::this_thread::sleep_for(kBlockedLongEnough);  // it is waiting by now
    lock.Release();
    lock.Acquire();
    EXPECT_TRUE(otherHadIt);
    lock.Release();
    other.get();
}

TEST(LineLock, PauseWaitsForTheExchangeUnderWayThenHoldsOffOtherThreads) {
    LineLock lock;
    std::promise<void> pollHolds;
    std::promise<void> pollMayRelease;
    auto poll = std::async(std::launch::async, [&] {
        lock.Acquire();
        pollHolds.set_value();
        pollMayRelease.get_future().wait();
        lock.Release();
    });
    pollHolds.get_future().wait();

    auto pause = std::async(std::launch::async, [&] { lock.Pause(); });
    EXPECT_EQ(pause.wait_for(kBlockedLongEnough), std::future_status::timeout) << "pause did not wait";
    pollMayRelease.set_value();
    poll.get();
    pause.get();
    EXPECT_TRUE(lock.Paused());
}

TEST(LineLock, WhilePausedOnlyThePausingThreadExchanges) {
    LineLock lock;
    lock.Pause();
    std::atomic<bool> polled{false};
    auto poll = std::async(std::launch::async, [&] {
        lock.Acquire();
        polled = true;
        lock.Release();
    });
    // The pausing thread itself goes on using the line.
    lock.Acquire();
    lock.Release();
    lock.Pause();  // pauses nest
    lock.Resume();
    EXPECT_EQ(poll.wait_for(kBlockedLongEnough), std::future_status::timeout);
    EXPECT_FALSE(polled);
    lock.Resume();
    poll.get();
    EXPECT_TRUE(polled);
    EXPECT_FALSE(lock.Paused());
}

// A poll result whose exchange ended before a later exchange of the main
// thread is stale: the sequence numbers tell.
TEST(LineLock, SequenceNumbersOrderExchangesOfBothThreads) {
    LineLock lock;
    const auto mainThread = std::this_thread::get_id();
    EXPECT_EQ(lock.LastExchangeEnd(), 0u);
    EXPECT_EQ(lock.LastExchangeEndOf(mainThread), 0u);

    auto pollExchange = [&] {
        return std::async(std::launch::async, [&] {
                   lock.Acquire();
                   const auto returned = lock.Release();
                   EXPECT_EQ(lock.LastExchangeEndOf(std::this_thread::get_id()), returned);
                   return returned;
               }).get();
    };

    const auto poll1 = pollExchange();
    EXPECT_FALSE(lock.LastExchangeEndOf(mainThread) > poll1) << "no main exchange yet: keep the poll";

    lock.Acquire();
    const auto main1 = lock.Release();
    EXPECT_GT(main1, poll1);
    EXPECT_TRUE(lock.LastExchangeEndOf(mainThread) > poll1) << "main wrote after the poll read: drop it";

    const auto poll2 = pollExchange();
    EXPECT_FALSE(lock.LastExchangeEndOf(mainThread) > poll2);
    EXPECT_EQ(lock.LastExchangeEnd(), poll2);
    EXPECT_EQ(poll2, 3u);
}

TEST(LineLock, GuardsReleaseAtTheEndOfTheirScope) {
    LineLock lock;
    {
        LineLockGuard hold(lock);
    }
    {
        LinePauseGuard pause(lock);
        EXPECT_TRUE(lock.Paused());
    }
    EXPECT_FALSE(lock.Paused());
    EXPECT_EQ(lock.LastExchangeEnd(), 1u);
}

using LineLockDeathTest = ::testing::Test;

TEST(LineLockDeathTest, TakingItTwiceOnOneThreadEndsTheProgramInsteadOfHanging) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LineLock lock;
    EXPECT_DEATH(
        {
            lock.Acquire();
            lock.Acquire();
        },
        "taken twice");
    EXPECT_DEATH(lock.Release(), "does not hold");
    EXPECT_DEATH(lock.Resume(), "did not pause");
}

}  // namespace
}  // namespace vellora
