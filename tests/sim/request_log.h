#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "sim/detector.h"

namespace vellora::sim {

// One request as the line saw it.
struct LoggedRequest {
    std::chrono::steady_clock::time_point time;  // when its last byte arrived
    int lineBaud = 0;        // the speed the program had set at that moment
    Request request;         // possibly incomplete: a fragment the line gave up on
    std::vector<std::uint8_t> reply;  // what went back; empty when nothing did
    bool faulted = false;    // an injected fault shaped (or silenced) the reply
};

// The line's request log, safe to read while the line runs.
class RequestLog {
public:
    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    std::size_t Size() const;
    void Clear();
    // Waits until the log holds at least count entries (counting from the
    // last Clear); false when the time-out came first.
    bool WaitFor(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;
    std::vector<LoggedRequest> entries_;
};

}  // namespace vellora::sim
