/*
 * Tests VLORComPort with a pseudo-terminal whose master side plays the detector, with temporary
 * files, pipes and links, and with a fake clock. It covers the baud table, parameter changes
 * closing the port, refused devices, short reads, input discarded on write and on open, and
 * pacing. ApplyPortParams comes before OpenPort, and WritePort and ReadPort take the byte count in
 * and hand back the count actually moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "link/vlor_com_port.h"
#include "sim/pty.h"
#include "support/fake_clock.h"
#include "support/hang_bound.h"

namespace vellora {
namespace {

using namespace std::chrono_literals;
using sim::Pty;

// Points the port at the pseudo-terminal's slave side, with a baud index and time-out set per
// test.
PortParamRecord ParamsFor(const Pty& pty, std::int32_t baudIndex = 0, std::int32_t timeoutMs = 300) {
    PortParamRecord params;
    params.Path = pty.SlavePath();
    params.ComNumber = 3;
    params.BaudIndex = baudIndex;
    params.TimeoutMs = timeoutMs;
    return params;
}

// Returns once the bytes can be read on the port's side, so that no time-out
// of the port runs while the kernel is still carrying them over.
void FromDetector(const Pty& pty, std::vector<std::uint8_t> bytes) {
    // What is already queued is counted first, so the wait below is for these bytes alone.
    const std::size_t before = pty.SlaveInputQueued();
    ASSERT_EQ(::write(pty.MasterFd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_TRUE(pty.AwaitSlaveInput(before + bytes.size(), kHangBound));
}

TEST(LinePortSpeed, BaudIndexTable) {
    struct Case {
        std::int32_t index;
        int baud;
    } cases[] = {{0, 1200}, {1, 2400}, {2, 4800}, {3, 9600}, {4, 19200}, {5, 1200}, {7, 1200}, {-1, 1200}};
    Pty pty;
    VLORComPort port;
    for (const auto& c : cases) {
        // Reapplying closes the port opened in the previous round, so each OpenPort starts from
        // closed.
        port.ApplyPortParams(ParamsFor(pty, c.index));
        ASSERT_EQ(port.OpenPort(), 0);
        EXPECT_EQ(pty.SlaveBaud(), c.baud) << "index " << c.index;
    }
}

TEST(LinePort, ApplyingParametersClosesAnOpenPort) {
    Pty pty;
    VLORComPort port;
    port.ApplyPortParams(ParamsFor(pty));
    ASSERT_EQ(port.OpenPort(), 0);
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.ApplyPortParams(ParamsFor(pty, 4, 450)), 0);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.TimeoutMs, 450);
    EXPECT_EQ(port.BaudIndex, 4);
    EXPECT_EQ(port.ComNumber, 3);
}

TEST(LinePort, PortWithoutDeviceFailsEveryOperation) {
    // An empty path fails the same way as a missing one, with a report that names COM77.
    for (const char* path : {"/nonexistent/com77", ""}) {
        VLORComPort port;
        PortParamRecord params;
        params.Path = path;
        params.ComNumber = 77;
        port.ApplyPortParams(params);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(port.OpenPort(), -1) << path;
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("COM77"), std::string::npos) << report;
        EXPECT_FALSE(port.IsOpen());

        std::uint8_t frame[8] = {};
        std::uint32_t count = 8;
        EXPECT_EQ(port.WritePort(frame, count), -1);
        // On a port that is not open, the count drops to 0, so a caller cannot mistake the
        // unchanged 8 for bytes moved.
        EXPECT_EQ(count, 0u);
        count = 8;
        EXPECT_EQ(port.ReadPort(frame, count), -1);
        EXPECT_EQ(count, 0u);
    }
}

// What a comN link can lead to besides a serial line. Each must be refused
// before a frame is written, and keep its bytes.
TEST(LinePort, RefusesEveryTargetThatIsNoTerminal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string content = "settings the search must not overwrite\n";
    std::ofstream(root + "/file") << content;
    ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
    ::mkdir((root + "/folder").c_str(), 0700);
    ::symlink((root + "/file").c_str(), (root + "/link-to-file").c_str());
    // Reading the pipe's other end shows whether anything was written into it.
    const int fifoReader = ::open((root + "/fifo").c_str(), O_RDONLY | O_NONBLOCK);
    // With this non-blocking reader in place, anything written into the pipe would be left to read
    // at the end.
    ASSERT_GE(fifoReader, 0);

    struct Case {
        std::string target;
        bool holdsContent;
    } cases[] = {
        {root + "/file", true},
        {root + "/link-to-file", true},
        {root + "/fifo", false},
        {"/dev/null", false},
        {root + "/folder", false},
    };
    for (const auto& c : cases) {
        const std::string com = root + "/com9";
        // Removes the previous case's link; remove does nothing when there is none yet.
        std::filesystem::remove(com);
        ASSERT_EQ(::symlink(c.target.c_str(), com.c_str()), 0);
        VLORComPort port;
        PortParamRecord params;
        params.Path = com;
        params.ComNumber = 9;
        params.TimeoutMs = 20;
        port.ApplyPortParams(params);

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(port.OpenPort(), -1) << c.target;
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("COM9 (" + com), std::string::npos) << report;
        EXPECT_NE(report.find("not a terminal"), std::string::npos) << report;
        // Each refused open reports once, on one line that names COM9, the link path and the
        // reason.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
        EXPECT_FALSE(port.IsOpen());

        const std::uint8_t frame[4] = {0xAA, 0x09, 0x05, 0x3F};
        std::uint32_t count = 4;
        EXPECT_EQ(port.WritePort(frame, count), -1) << c.target;
        if (c.holdsContent) {
            std::ifstream in(c.target);
            const std::string after{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(after, content) << c.target;
        }
    }
    char leaked[8];
    // A result of zero or an error means no case put a frame into the pipe.
    EXPECT_LE(::read(fifoReader, leaked, sizeof leaked), 0) << "a frame went into the pipe";
    ::close(fifoReader);
}

TEST(LinePort, ShortReadFailsWithTheCountAndKeepsTheBytes) {
    Pty pty;
    VLORComPort port;
    port.ApplyPortParams(ParamsFor(pty, 0, 20));
    ASSERT_EQ(port.OpenPort(), 0);
    FromDetector(pty, {1, 2, 3, 4, 5});
    std::uint8_t reply[8] = {};
    std::uint32_t count = 8;
    // Five of the eight bytes arrive before the 20 ms time-out: the read fails, count reports 5
    // and the bytes stay in the buffer.
    EXPECT_EQ(port.ReadPort(reply, count), -1);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(reply[4], 5);
}

TEST(LinePort, WriteThrowsAwayInputLeftFromBefore) {
    Pty pty;
    VLORComPort port;
    port.ApplyPortParams(ParamsFor(pty, 0, 50));
    ASSERT_EQ(port.OpenPort(), 0);
    FromDetector(pty, {0xEE, 0xEE, 0xEE});  // a late reply to an earlier request

    const std::uint8_t request[3] = {0x00, 0x05, 0x3F};
    std::uint32_t count = 3;
    // WritePort discards the three stale bytes before sending, so the reply read below starts with
    // 1, not 0xEE.
    EXPECT_EQ(port.WritePort(request, count), 0);
    EXPECT_EQ(count, 3u);
    std::uint8_t onTheLine[3] = {};
    ASSERT_TRUE(pty.AwaitMasterInput(3, kHangBound));
    ASSERT_EQ(::read(pty.MasterFd(), onTheLine, 3), 3);
    EXPECT_EQ(onTheLine[1], 0x05);

    FromDetector(pty, {1, 2, 3, 4, 5, 6, 7, 8});
    std::uint8_t reply[8] = {};
    count = 8;
    EXPECT_EQ(port.ReadPort(reply, count), 0);
    EXPECT_EQ(reply[0], 1);
}

TEST(LinePort, OpenThrowsAwayInputThatWaited) {
    Pty pty;
    VLORComPort port;
    port.ApplyPortParams(ParamsFor(pty, 0, 20));
    ASSERT_EQ(port.OpenPort(), 0);
    port.ClosePort();
    // These bytes arrive while the port is closed, and OpenPort throws them away, so the read
    // times out with count 0.
    FromDetector(pty, {0xEE, 0xEE});
    port.ApplyPortParams(ParamsFor(pty, 0, 20));
    ASSERT_EQ(port.OpenPort(), 0);
    std::uint8_t reply[2];
    std::uint32_t count = 2;
    EXPECT_EQ(port.ReadPort(reply, count), -1);
    EXPECT_EQ(count, 0u);
}

TEST(LinePort, SecondPortOnTheSameDeviceIsRefused) {
    Pty pty;
    VLORComPort first;
    VLORComPort second;
    first.ApplyPortParams(ParamsFor(pty));
    second.ApplyPortParams(ParamsFor(pty));
    ASSERT_EQ(first.OpenPort(), 0);
    ::testing::internal::CaptureStderr();
    // A second open of the device is refused while the first holds it, and succeeds once the first
    // closes.
    EXPECT_EQ(second.OpenPort(), -1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("in use"), std::string::npos);
    first.ClosePort();
    EXPECT_EQ(second.OpenPort(), 0);
}

TEST(LinePortPacing, WaitsOutTheGapInOneMillisecondSteps) {
    struct Case {
        const char* what;
        std::int64_t now;
        std::uint32_t lastIo;
        std::int32_t gap;
        int sleeps;
    } cases[] = {
        {"no gap: never sleeps", 1000, 1000, 0, 0},
        {"20 ms ago with a 50 ms gap", 1000, 980, 50, 30},
        {"gap already over", 1000, 900, 50, 0},
        {"across the wrap of the tick", (std::int64_t{1} << 32) + 10, 0xFFFFFFF0u, 50, 24},
        {"negative gap: never sleeps", 1000, 1000, -5, 0},
    };
    // The port pauses 1 ms at a time until the gap since LastIoTick has passed: 20 ms gone of 50
    // leaves 30 pauses. Ticks are 32-bit, so in the wrap case now reads 10, 10 minus 0xFFFFFFF0
    // wraps to 26, and 24 pauses remain.
    for (const auto& c : cases) {
        FakeClock clock;
        VLORComPort port(clock);
        PortParamRecord params;
        params.GapMs = c.gap;
        port.ApplyPortParams(params);
        clock.now = c.now;
        port.LastIoTick = c.lastIo;

        const std::uint8_t frame[3] = {0, 5, 0x3F};
        std::uint32_t count = 3;
        port.WritePort(frame, count);  // the port is closed: pacing still comes first
        EXPECT_EQ(static_cast<int>(clock.pauses.size()), c.sleeps) << c.what;
        for (const auto pause : clock.pauses) EXPECT_EQ(pause, 1) << c.what;
        // Even a write that fails on a closed port records the current tick, cut to 32 bits, as
        // its last I/O.
        EXPECT_EQ(port.LastIoTick, static_cast<std::uint32_t>(clock.now)) << c.what;
    }
}

}  // namespace
}  // namespace vellora
