#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <vector>

namespace vellora {

// Time that passes only when someone sleeps; every pause asked for is kept,
// so a test can assert the pauses without waiting for them.
class FakeClock final : public Clock {
public:
    std::int64_t NowMs() const override { return now; }
    void SleepMs(std::int64_t ms) override {
        pauses.push_back(ms);
        now += ms;
    }

    std::int64_t now = 0;
    std::vector<std::int64_t> pauses;
};

}  // namespace vellora
