/*
 * Keeps a mutex-guarded list of logged requests: Add wakes any WaitFor callers, and Entries
 * returns a copy of the list.
 */
#include "sim/request_log.h"

namespace vellora::sim {

void RequestLog::Add(LoggedRequest entry) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    // Notified after the lock is released, so woken waiters can take the lock at once.
    grown_.notify_all();
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t RequestLog::Size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool RequestLog::WaitFor(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and a count that is already reached.
    return grown_.wait_for(lock, timeout, [&] { return entries_.size() >= count; });
}

}  // namespace vellora::sim
