#pragma once

#include <cstdint>

namespace vellora {

// Monotonic time in milliseconds, and a sleep on the same scale. Code that
// paces or times anything takes a Clock so that tests can hand it a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
    virtual void SleepMs(std::int64_t ms) = 0;
};

// The real clock: CLOCK_MONOTONIC, unaffected by changes of the wall-clock time.
Clock& SystemClock();

}  // namespace vellora
