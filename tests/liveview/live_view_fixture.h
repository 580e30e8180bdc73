#pragma once

// What the live-view tests share: a detector on a simulated line behind the
// program's own port and device record, a clock that does not wait out the
// 50 ms pause, and a way to let the main thread serve hand-overs.

#include "link/line_lock.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "liveview/poll_thread.h"
#include "platform/clock.h"
#include "sim/sim_com_dir.h"
#include "support/hang_bound.h"
#include "support/wait_until.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace vellora::live_test {

// Sleeps a millisecond whatever it is asked, and keeps count.
class QuickClock final : public Clock {
public:
    std::int64_t NowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void SleepMs(std::int64_t ms) override {
        if (ms != TReqInfoThread::kPauseMs) otherPauses_.fetch_add(1);
        pauses_.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int Pauses() const { return pauses_.load(); }
    int OtherPauses() const { return otherPauses_.load(); }

private:
    std::atomic<int> pauses_{0};
    std::atomic<int> otherPauses_{0};
};

inline constexpr int kDetectorNumber = 5;
// The simulator answers at once; the time-out matters only on a busy machine.
inline constexpr int kTimeoutMs = 1000;

// One detector at number 5 on COM3, opened at 1200 baud, and the device record
// CurrentDevice pointing at it while the fixture lives.
class DetectorOnLine : public ::testing::Test {
protected:
    DetectorOnLine() : line_(dir_.AddLine(3)), device_(kDetectorNumber, &port_) {
        line_.AddDetector(kDetectorNumber, 41);
        OpenPort(kTimeoutMs);
        previousDevice_ = CurrentDevice;
        CurrentDevice = &device_;
    }
    ~DetectorOnLine() override { CurrentDevice = previousDevice_; }

    // For the tests of a silent line, which wait out every time-out.
    void OpenPort(int timeoutMs) {
        port_.ApplyPortParams(sim::PortParamsFor(line_, kBaudIndex1200, timeoutMs));
        port_.OpenPort();
    }

    void UpdateDetector(const std::function<void(sim::Detector&)>& change) {
        line_.Update(kDetectorNumber, change);
    }

    // The state-block reads on the line so far, by their selector.
    std::vector<int> StateReadSelectors() const {
        std::vector<int> selectors;
        for (const auto& entry : line_.Requests()) {
            if (entry.request.IsReadBlock() && entry.request.Block() == 3) {
                selectors.push_back(entry.request.Selector());
            }
        }
        return selectors;
    }
    int ReadsOfBlock(int block) const {
        int count = 0;
        for (const auto& entry : line_.Requests()) {
            count += entry.request.IsReadBlock() && entry.request.Block() == block;
        }
        return count;
    }

    sim::SimComDir dir_;
    sim::SimLine& line_;
    VLORComPort port_;
    VLORPELIX1 device_;
    QuickClock clock_;

private:
    VLORPELIX1* previousDevice_ = nullptr;
};

}  // namespace vellora::live_test
