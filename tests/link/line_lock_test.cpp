/*
 * Drives LineLock from real threads. It covers one holder at a time, a waiter served before the
 * releasing thread can take the lock back, and Pause waiting for the exchange under way before
 * shutting out other threads, with nesting. It also covers sequence numbers across threads, scope
 * guards and misuse that ends the program. Waiters() lets each test know a thread is blocked
 * before it acts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "link/line_lock.h"

namespace vellora {
namespace {

// Blocks until that many threads wait on the lock.
void UntilWaiting(const LineLock& lock, std::size_t count) {
    while (lock.Waiters() < count) std::this_thread::yield();
}

TEST(LineLockThreadTest, OneHolderAtATime) {
    LineLock lock;
    std::atomic<bool> otherHadIt{false};
    lock.Acquire();
    auto other = std::async(std::launch::async, [&] {
        lock.Acquire();
        otherHadIt = true;
        lock.Release();
    });
    // Once the other thread is counted as waiting it is blocked in Acquire, so a false flag shows
    // it could not get in while this thread held the lock.
    UntilWaiting(lock, 1);
    EXPECT_FALSE(otherHadIt);
    lock.Release();
    other.get();
    EXPECT_TRUE(otherHadIt);
}

// The main thread may issue command after command: a poll exchange that was
// waiting still gets its turn in between.
TEST(LineLockThreadTest, AWaitingThreadGoesBeforeTheOneThatJustReleased) {
    LineLock lock;
    std::atomic<bool> otherHadIt{false};
    lock.Acquire();
    auto other = std::async(std::launch::async, [&] {
        lock.Acquire();
        otherHadIt = true;
        lock.Release();
    });
    UntilWaiting(lock, 1);
    lock.Release();
    // This Acquire queues behind the waiter, so the flag is already set when it returns.
    lock.Acquire();
    EXPECT_TRUE(otherHadIt);
    lock.Release();
    other.get();
}

TEST(LineLockThreadTest, PauseWaitsForTheExchangeUnderWayThenHoldsOffOtherThreads) {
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

    std::atomic<bool> paused{false};
    auto pause = std::async(std::launch::async, [&] {
        lock.Pause();
        paused = true;
    });
    // The pausing thread counts as a waiter while the poll holds the line, which is when paused
    // must still be false.
    UntilWaiting(lock, 1);
    EXPECT_FALSE(paused) << "pause did not wait for the exchange";
    pollMayRelease.set_value();
    poll.get();
    pause.get();
    EXPECT_TRUE(lock.Paused());
}

TEST(LineLockThreadTest, WhilePausedOnlyThePausingThreadExchanges) {
    LineLock lock;
    lock.Pause();
    std::atomic<bool> polled{false};
    auto poll = std::async(std::launch::async, [&] {
        lock.Acquire();
        polled = true;
        lock.Release();
    });
    UntilWaiting(lock, 1);
    // The pausing thread itself goes on using the line, past the waiting one.
    lock.Acquire();
    lock.Release();
    // The second Pause needs its own Resume; after the first one the poll still waits and has not
    // run.
    lock.Pause();  // pauses nest
    lock.Resume();
    EXPECT_FALSE(polled);
    EXPECT_EQ(lock.Waiters(), 1u);
    lock.Resume();
    poll.get();
    EXPECT_TRUE(polled);
    EXPECT_FALSE(lock.Paused());
}

// A poll result whose exchange ended before a later exchange of the main
// thread is stale: the sequence numbers tell.
TEST(LineLockThreadTest, SequenceNumbersOrderExchangesOfBothThreads) {
    LineLock lock;
    const auto mainThread = std::this_thread::get_id();
    EXPECT_EQ(lock.LastExchangeEnd(), 0u);
    EXPECT_EQ(lock.LastExchangeEndOf(mainThread), 0u);

    // Each poll runs on a fresh thread, and the number its Release returns is also that thread's
    // last end.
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
    // Numbers grow with every release on any thread: poll1 is 1, main1 is 2 and poll2 is 3.
    EXPECT_GT(main1, poll1);
    EXPECT_TRUE(lock.LastExchangeEndOf(mainThread) > poll1) << "main wrote after the poll read: drop it";

    const auto poll2 = pollExchange();
    EXPECT_FALSE(lock.LastExchangeEndOf(mainThread) > poll2);
    EXPECT_EQ(lock.LastExchangeEnd(), poll2);
    EXPECT_EQ(poll2, 3u);
}

TEST(LineLockThreadTest, GuardsReleaseAtTheEndOfTheirScope) {
    LineLock lock;
    {
        LineLockGuard hold(lock);
    }
    {
        LinePauseGuard pause(lock);
        EXPECT_TRUE(lock.Paused());
    }
    EXPECT_FALSE(lock.Paused());
    // Only the exchange guard ended an exchange, and Pause and Resume take no number, so the last
    // end is 1.
    EXPECT_EQ(lock.LastExchangeEnd(), 1u);
}

using LineLockDeathTest = ::testing::Test;

TEST(LineLockDeathTest, TakingItTwiceOnOneThreadEndsTheProgramInsteadOfHanging) {
    // The threadsafe style runs each death statement in a newly started copy of the test program.
    // The lock there is new, so Release and Resume meet a lock nobody holds or paused.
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
