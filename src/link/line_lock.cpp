/*
 * Implements the line lock. One mutex guards all of its state, and one condition variable wakes
 * waiters. Release and Resume notify every waiter, and each one re-checks whether it may go.
 * Acquire queues the caller and waits until the line is free and it is the first queued thread the
 * pause gate admits. Pause waits until the line is free and the gate admits it. Each Release
 * raises one shared counter and records the new value for the releasing thread.
 */
#include "link/line_lock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vellora {

LineLock ReqSemaphore;

namespace {

// Aborts instead of letting the thread wait forever on a lock it already holds.
[[noreturn]] void MisuseOfLineLock(const char* what) {
    std::fprintf(stderr, "line lock: %s\n", what);
    std::abort();
}

}  // namespace

bool LineLock::GateOpenFor(std::thread::id thread) const { return pauseDepth_ == 0 || pauser_ == thread; }

// The first waiter the pause gate lets through goes next.
bool LineLock::TurnOf(std::thread::id self) const {
    if (held_) return false;
    for (const auto& waiter : waiting_) {
        // Waiters the gate blocks are skipped. If the main thread has paused and is queued behind
        // the poll thread, the main thread goes first.
        if (GateOpenFor(waiter)) return waiter == self;
    }
    return false;
}

void LineLock::Acquire() {
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    if (held_ && holder_ == self) MisuseOfLineLock("taken twice by one thread");
    waiting_.push_back(self);
    changed_.wait(lock, [&] { return TurnOf(self); });
    waiting_.erase(std::find(waiting_.begin(), waiting_.end(), self));
    held_ = true;
    holder_ = self;
}

std::uint64_t LineLock::Release() {
    const auto self = std::this_thread::get_id();
    std::uint64_t sequence = 0;
    {
        std::lock_guard lock(mutex_);
        if (!held_ || holder_ != self) MisuseOfLineLock("released by a thread that does not hold it");
        held_ = false;
        holder_ = {};
        // The first release returns 1, so 0 can mean "none yet".
        sequence = ++sequence_;
        // A linear search over one entry per thread that has ever released.
        auto it = std::find_if(lastEndByThread_.begin(), lastEndByThread_.end(),
                               [&](const auto& entry) { return entry.first == self; });
        if (it != lastEndByThread_.end()) {
            it->second = sequence;
        } else {
            lastEndByThread_.emplace_back(self, sequence);
        }
    }
    changed_.notify_all();
    return sequence;
}

void LineLock::Pause() {
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    if (held_ && holder_ == self) MisuseOfLineLock("paused by the thread that holds it");
    ++pausesWaiting_;
    changed_.wait(lock, [&] { return !held_ && GateOpenFor(self); });
    --pausesWaiting_;
    pauser_ = self;
    ++pauseDepth_;
}

void LineLock::Resume() {
    const auto self = std::this_thread::get_id();
    {
        std::lock_guard lock(mutex_);
        if (pauseDepth_ == 0 || pauser_ != self) MisuseOfLineLock("resumed by a thread that did not pause it");
        // Nested pauses only count down; the gate opens when the depth reaches 0.
        if (--pauseDepth_ == 0) pauser_ = {};
    }
    // Notifying after the mutex is released lets woken threads take it at once.
    changed_.notify_all();
}

bool LineLock::Paused() const {
    std::lock_guard lock(mutex_);
    return pauseDepth_ > 0;
}

std::size_t LineLock::Waiters() const {
    std::lock_guard lock(mutex_);
    return waiting_.size() + static_cast<std::size_t>(pausesWaiting_);
}

std::uint64_t LineLock::LastExchangeEnd() const {
    std::lock_guard lock(mutex_);
    return sequence_;
}

std::uint64_t LineLock::LastExchangeEndOf(std::thread::id thread) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, sequence] : lastEndByThread_) {
        if (id == thread) return sequence;
    }
    return 0;
}

}  // namespace vellora
