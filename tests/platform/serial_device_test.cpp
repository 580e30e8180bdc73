#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <termios.h>
#include <unistd.h>

#include "platform/serial_device.h"
#include "sim/pty.h"
#include "support/hang_bound.h"

namespace vellora {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using sim::Pty;

// Time-outs are what these tests are about, so they wait them out. A busy
// machine wakes a waiting thread late, never early: the lower bounds are
// exact, the upper ones leave that room.
constexpr Ms kLateness = 1000ms;

struct Opened {
    Pty pty;
    SerialDevice device;

    explicit Opened(int timeoutMs) {
        EXPECT_EQ(device.Open(pty.SlavePath()), 0);
        device.Configure({1200, 0, 0, timeoutMs});
    }
    // Returns once the bytes can be read on the device's side, so that no
    // time-out of the read runs while the kernel is still carrying them over.
    void FromDetector(std::vector<std::uint8_t> bytes) {
        const std::size_t before = pty.SlaveInputQueued();
        ASSERT_EQ(::write(pty.MasterFd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ASSERT_TRUE(pty.AwaitSlaveInput(before + bytes.size(), kHangBound));
    }
};

template <typename F>
Ms Timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start);
}

TEST(SerialDevice, ReadsExactlyTheCountAsked) {
    Opened line(300);
    line.FromDetector({1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::uint8_t buffer[8] = {};
    const SerialTransfer got = line.device.Read(buffer, 8);
    EXPECT_EQ(got.outcome, SerialOutcome::Complete);
    EXPECT_EQ(got.count, 8u);
    EXPECT_EQ(buffer[7], 8);
}

TEST(SerialDevice, ReadWithNoAnswerGivesUpAfterTPlusNMilliseconds) {
    Opened line(40);
    std::uint8_t buffer[60];
    SerialTransfer got;
    const Ms took = Timed([&] { got = line.device.Read(buffer, 60); });
    EXPECT_EQ(got.outcome, SerialOutcome::TimedOut);
    EXPECT_EQ(got.count, 0u);
    EXPECT_GE(took, 100ms);
    EXPECT_LT(took, 100ms + kLateness);
}

TEST(SerialDevice, ReadGivesUpWhenMoreThanTPassesBetweenTwoBytes) {
    Opened line(40);
    line.FromDetector({1, 2, 3, 4, 5});
    // The total of 40 + 4000 ms lies far beyond the gap.
    std::vector<std::uint8_t> buffer(4000);
    SerialTransfer got;
    const Ms took = Timed([&] { got = line.device.Read(buffer.data(), buffer.size()); });
    EXPECT_EQ(got.outcome, SerialOutcome::TimedOut);
    EXPECT_EQ(got.count, 5u);
    EXPECT_GE(took, 40ms);
    EXPECT_LT(took, 2000ms) << "the total time-out of 4040 ms was waited out";
}

// A byte every 10 ms never lets the gap of a second expire, however late a
// busy machine runs the writer; the total of 1000 + 600 ms ends the read, long
// before 600 bytes at that pace could complete it.
TEST(SerialDeviceThreadTest, BytesArrivingInTimeStillStopAtTheTotal) {
    Opened line(1000);
    std::atomic<bool> reading{true};
    std::thread trickle([&] {
        while (reading) {
            std::uint8_t b = 0x55;
            [[maybe_unused]] auto n = ::write(line.pty.MasterFd(), &b, 1);
            std::this_thread::sleep_for(10ms);
        }
    });
    std::vector<std::uint8_t> buffer(600);
    SerialTransfer got;
    const Ms took = Timed([&] { got = line.device.Read(buffer.data(), buffer.size()); });
    reading = false;
    trickle.join();
    EXPECT_EQ(got.outcome, SerialOutcome::TimedOut);
    EXPECT_GT(got.count, 1u);
    EXPECT_GE(took, 1600ms);
    EXPECT_LT(took, 1600ms + kLateness);
}

TEST(SerialDevice, DiscardThrowsAwayWhatCameBefore) {
    Opened line(20);
    line.FromDetector({0xAA, 0xBB});
    EXPECT_TRUE(line.device.DiscardInput());
    EXPECT_EQ(line.pty.SlaveInputQueued(), 0u);
    line.FromDetector({0x01});
    std::uint8_t buffer[2] = {};
    const SerialTransfer got = line.device.Read(buffer, 2);
    EXPECT_EQ(got.count, 1u);
    EXPECT_EQ(buffer[0], 0x01);
}

TEST(SerialDevice, IsHeldExclusivelyUntilClosed) {
    Pty pty;
    SerialDevice first;
    SerialDevice second;
    ASSERT_EQ(first.Open(pty.SlavePath()), 0);
    const int refused = second.Open(pty.SlavePath());
    EXPECT_TRUE(refused == EWOULDBLOCK || refused == EBUSY) << refused;
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    // Also while someone else (here the pty itself) keeps the terminal open.
    EXPECT_EQ(second.Open(pty.SlavePath()), 0);
}

TEST(SerialDevice, OpenReportsTheReason) {
    SerialDevice device;
    EXPECT_EQ(device.Open("/nonexistent/ttyUSB9"), ENOENT);
    EXPECT_FALSE(device.IsOpen());
}

TEST(SerialDevice, ClosedDeviceTransfersNothing) {
    SerialDevice device;
    std::uint8_t buffer[8] = {};
    EXPECT_EQ(device.Write(buffer, 8).outcome, SerialOutcome::NotOpen);
    EXPECT_EQ(device.Read(buffer, 8).outcome, SerialOutcome::NotOpen);
    EXPECT_FALSE(device.DiscardInput());
}

TEST(SerialDevice, HangUpClosesTheDeviceAndAFreshOneOpens) {
    auto pty = std::make_unique<Pty>();
    SerialDevice device;
    ASSERT_EQ(device.Open(pty->SlavePath()), 0);
    device.Configure({1200, 0, 0, 10000});
    pty.reset();  // the adapter is pulled out

    std::uint8_t buffer[8];
    SerialTransfer got;
    const Ms took = Timed([&] { got = device.Read(buffer, 8); });
    EXPECT_EQ(got.outcome, SerialOutcome::HungUp);
    EXPECT_LT(took, 5000ms) << "a hang-up is no time-out";
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.Write(buffer, 8).outcome, SerialOutcome::NotOpen);

    Pty replugged;
    EXPECT_EQ(device.Open(replugged.SlavePath()), 0);
}

TEST(SerialDevice, WriteOnAHungUpLineFails) {
    auto pty = std::make_unique<Pty>();
    SerialDevice device;
    ASSERT_EQ(device.Open(pty->SlavePath()), 0);
    device.Configure({1200, 0, 0, 100});
    pty.reset();
    const std::uint8_t frame[3] = {0, 5, 0x3F};
    EXPECT_EQ(device.Write(frame, 3).outcome, SerialOutcome::HungUp);
    EXPECT_FALSE(device.IsOpen());
}

termios SlaveTermios(const Pty& pty) {
    termios tio{};
    ::tcgetattr(pty.MasterFd(), &tio);
    return tio;
}

TEST(SerialDevice, ConfiguresRawEightBitsWithTheGivenFraming) {
    // A pty keeps PARENB clear whatever it is told; the kind of parity and
    // its check on input still show.
    struct Case {
        int parity;
        tcflag_t parityFlags;  // of PARODD | CMSPAR
        bool checked;          // INPCK
        int stopBits;
        bool twoStopBits;
    } cases[] = {
        {0, 0, false, 0, false},
        {1, PARODD, true, 2, true},
        {2, 0, true, 0, false},
        {3, PARODD | CMSPAR, true, 1, true},
        {4, CMSPAR, true, 0, false},
    };
    for (const auto& c : cases) {
        Pty pty;
        SerialDevice device;
        ASSERT_EQ(device.Open(pty.SlavePath()), 0);
        device.Configure({19200, c.parity, c.stopBits, 100});
        const termios tio = SlaveTermios(pty);
        EXPECT_EQ(tio.c_cflag & (PARODD | CMSPAR), c.parityFlags) << "parity " << c.parity;
        EXPECT_EQ((tio.c_iflag & INPCK) != 0, c.checked) << "parity " << c.parity;
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStopBits) << "stop bits " << c.stopBits;
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B19200));
    }
}

TEST(SerialDevice, FramingCodesOutsideTheTableLeaveTheDriversSetting) {
    Pty pty;
    termios preset = SlaveTermios(pty);
    preset.c_cflag |= PARODD | CSTOPB;
    preset.c_iflag |= INPCK;
    ASSERT_EQ(::tcsetattr(pty.MasterFd(), TCSANOW, &preset), 0);

    SerialDevice device;
    ASSERT_EQ(device.Open(pty.SlavePath()), 0);
    device.Configure({9600, 9, 3, 100});
    const termios tio = SlaveTermios(pty);
    EXPECT_NE(tio.c_cflag & PARODD, 0u);
    EXPECT_NE(tio.c_iflag & INPCK, 0u);
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600)) << "the rest is still applied";
}

}  // namespace
}  // namespace vellora
