#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vellora {

// The line lock: one exchange on the line at a time. Every frame operation
// takes it for exactly its own exchange (request written, reply read) and
// gives it back; it is never held across a frame operation, for it is not
// re-entrant (taking it twice on one thread is a programming error and ends
// the program rather than hang it). Waiting threads get it in the order they
// came, so a command of the main thread waits for at most one poll exchange.
//
// Pause gate: Pause waits until the current exchange ends, then gives the line
// to the pausing thread alone until Resume; every other thread waits before
// its next exchange. The poll thread is paused this way around a re-switch of
// the line. Pauses of the one thread nest.
//
// Exchange sequence: every release counts one; a poll result can be dropped
// when a later exchange of the main thread ended after the poll's own:
//   poll thread:  seq = ReqSemaphore.LastExchangeEndOf(std::this_thread::get_id());
//   main thread:  drop if ReqSemaphore.LastExchangeEndOf(mainThreadId) > seq
class LineLock {
public:
    void Acquire();
    // Returns the sequence number of the exchange that ends here (1, 2, ...).
    std::uint64_t Release();

    void Pause();
    void Resume();
    bool Paused() const;
    // Threads waiting in Acquire or Pause right now.
    std::size_t Waiters() const;

    // The sequence number of the latest release, 0 before the first.
    std::uint64_t LastExchangeEnd() const;
    // The sequence number of that thread's latest release, 0 if it has none.
    std::uint64_t LastExchangeEndOf(std::thread::id thread) const;

private:
    bool GateOpenFor(std::thread::id thread) const;
    bool TurnOf(std::thread::id self) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::thread::id holder_;
    std::deque<std::thread::id> waiting_;  // in the order they came
    int pausesWaiting_ = 0;
    int pauseDepth_ = 0;
    std::thread::id pauser_;
    std::uint64_t sequence_ = 0;
    std::vector<std::pair<std::thread::id, std::uint64_t>> lastEndByThread_;
};

// Holds the line lock for a scope: for callers that close and re-open the
// port while the poll thread may run. Release it before any frame operation.
class LineLockGuard {
public:
    explicit LineLockGuard(LineLock& lock) : lock_(lock) { lock_.Acquire(); }
    ~LineLockGuard() { lock_.Release(); }
    LineLockGuard(const LineLockGuard&) = delete;
    LineLockGuard& operator=(const LineLockGuard&) = delete;

private:
    LineLock& lock_;
};

// The one line lock of the program.
extern LineLock ReqSemaphore;

// Pauses polling for a scope (see LineLock::Pause).
class LinePauseGuard {
public:
    explicit LinePauseGuard(LineLock& lock) : lock_(lock) { lock_.Pause(); }
    ~LinePauseGuard() { lock_.Resume(); }
    LinePauseGuard(const LinePauseGuard&) = delete;
    LinePauseGuard& operator=(const LinePauseGuard&) = delete;

private:
    LineLock& lock_;
};

}  // namespace vellora
