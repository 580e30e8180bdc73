/*
 * The real Clock: NowMs reads steady_clock in whole milliseconds, SleepMs blocks the calling
 * thread, and SystemClock returns one static instance.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace vellora {

namespace {

class MonotonicClock final : public Clock {
public:
    std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void SleepMs(std::int64_t ms) override {
        // Zero or a negative duration returns at once.
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

}  // namespace

Clock& SystemClock() {
    static MonotonicClock clock;
    return clock;
}

}  // namespace vellora
