/*
 * Drives the VLORPELIX1 device record through a real VLORComPort against a simulated line with
 * detector 3 on it. The tests check the bytes each operation sends, what it copies into the
 * caller's out buffer, and the result code for each kind of bad reply. GuardedOut puts fill bytes
 * around every out buffer, so a write past either end, or any write after a failure, shows up.
 * SetUp adds the detector and opens the port; a test that needs another time-out calls Open again
 * before its first exchange. The last two tests run exchanges from a second thread: one unplugs
 * the line mid-exchange, the other shares the line under ReqSemaphore.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <thread>

#include "link/crc8.h"
#include "link/frames.h"
#include "link/line_lock.h"
#include "link/state_block.h"
#include "link/vlor_device.h"
#include "sim/sim_com_dir.h"
#include "support/hang_bound.h"

namespace vellora {
namespace {

using namespace std::chrono_literals;
using sim::Fault;

// out sits inside a larger buffer, so that a write outside it shows.
struct GuardedOut {
    // Four fill bytes sit on each side, and the kOutLength bytes between them are all the device
    // may write.
    static constexpr std::size_t kGuard = 4;
    std::array<std::uint8_t, kGuard + frame::kOutLength + kGuard> buffer;

    // 0xEE marks an untouched byte, so a device write of 0xEE itself would go unseen.
    GuardedOut() { buffer.fill(0xEE); }
    std::uint8_t* out() { return buffer.data() + kGuard; }
    // Indexes from the start of out, so out[0] is buffer[kGuard].
    std::uint8_t operator[](std::size_t i) const { return buffer[kGuard + i]; }
    // True only if neither the guards nor out changed; used where a failed exchange must leave out
    // exactly as it was.
    bool Untouched() const {
        return std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0xEE; });
    }
    // Checks the guards alone, for exchanges that succeed and so are meant to change out.
    bool GuardsUntouched() const {
        return std::all_of(buffer.begin(), buffer.begin() + kGuard, [](std::uint8_t b) { return b == 0xEE; }) &&
               std::all_of(buffer.end() - kGuard, buffer.end(), [](std::uint8_t b) { return b == 0xEE; });
    }
};

class DeviceOnSimLine : public ::testing::Test {
protected:
    void SetUp() override {
        // Detector 3 answers Identify with 42 in out[1]; the state fields set below are read back
        // and decoded in StateBlockReadDecodesWhatTheDetectorHolds.
        sim::Detector receiver(3, 42);
        receiver.state.thresholdStep = 7;
        receiver.state.speedIndex = 2;
        receiver.state.letter = 4;
        receiver.state.signalValue = 88;
        receiver.state.supply = 201;
        line.AddDetector(receiver);
        Open();
    }
    // Reapplying the parameters and reopening lets a test change the reply time-out. An ASSERT
    // failing here returns only from this helper, not from the calling test.
    void Open(std::int32_t baudIndex = kBaudIndex1200, std::int32_t timeoutMs = 300) {
        port.ApplyPortParams(sim::PortParamsFor(line, baudIndex, timeoutMs));
        ASSERT_EQ(port.OpenPort(), 0);
    }
    // back() on an empty log is undefined, so call this only after an exchange.
    std::vector<std::uint8_t> LastRequest() const { return line.Requests().back().request.bytes; }

    sim::SimComDir dir;
    // line refers into dir, and members initialise in declaration order, so dir must stay declared
    // first.
    sim::SimLine& line = dir.AddLine(2);
    VLORComPort port;
    // device keeps port's address, so port must be declared before it.
    VLORPELIX1 device{1, &port};
};

TEST_F(DeviceOnSimLine, IdentifySendsThreeBytesAndTakesAnEightByteReply) {
    GuardedOut out;
    ASSERT_EQ(device.Identify(3, out.out()), 0);
    // The request is the detector number, the byte 0x05 and a CRC-8 over those two bytes.
    EXPECT_EQ(LastRequest(), (std::vector<std::uint8_t>{0x03, 0x05, Crc8(std::array<std::uint8_t, 2>{3, 5}.data(), 2)}));
    EXPECT_EQ(out[1], 42);
    const auto reply = line.Requests().back().reply;
    ASSERT_EQ(reply.size(), 8u);
    // Only the last six reply bytes reach out: reply[2..7] land in out[0..5].
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out[i], reply[i + 2]) << i;
    EXPECT_TRUE(out.GuardsUntouched());
}

TEST_F(DeviceOnSimLine, EachOperationSendsItsFrameAndChecksItsReplyCode) {
    struct Case {
        const char* what;
        std::function<int(std::uint8_t*)> call;
        RequestFrame expected;
    } cases[] = {
        {"ReadBlock", [&](std::uint8_t* o) { return device.ReadBlock(3, 3, 0, o); }, ReadBlockFrame(3, 3, 0)},
        {"ReadBlockAlt", [&](std::uint8_t* o) { return device.ReadBlockAlt(3, 35, 4, o); }, ReadBlockAltFrame(3, 35, 4)},
        {"WriteBlock", [&](std::uint8_t* o) { return device.WriteBlock(3, 3, 0x27, 0x02, 0, 0, o); },
         WriteBlockFrame(3, 3, 0x27, 0x02, 0, 0)},
        {"SetDeviceParam", [&](std::uint8_t* o) { return device.SetDeviceParam(3, 0, 3, o); },
         SetDeviceParamFrame(3, 0, 3)},
    };
    // Each case gets a fresh GuardedOut, and only the first eight bytes of its RequestFrame are
    // compared with what the line logged.
    for (const auto& c : cases) {
        GuardedOut out;
        EXPECT_EQ(c.call(out.out()), 0) << c.what;
        EXPECT_EQ(LastRequest(), std::vector<std::uint8_t>(c.expected.bytes.begin(), c.expected.bytes.begin() + 8))
            << c.what;
        EXPECT_TRUE(out.GuardsUntouched()) << c.what;
    }
}

TEST_F(DeviceOnSimLine, StateBlockReadDecodesWhatTheDetectorHolds) {
    GuardedOut out;
    ASSERT_EQ(device.ReadBlock(3, frame::kStateBlock, frame::kNormalReading, out.out()), 0);
    // Each decoded field must match what SetUp gave the detector; for example, supply 201 comes
    // back as SupplyRaw 201.0f.
    const StateReading r = DecodeStateBlock(out.out());
    EXPECT_EQ(r.ThresholdStep, 7);
    EXPECT_EQ(r.SpeedIndex, 2);
    EXPECT_EQ(r.Letter, 4);
    EXPECT_FALSE(r.LevelFlag);
    EXPECT_EQ(r.Measurement, 88);
    EXPECT_FLOAT_EQ(r.SupplyRaw, 201.0f);
}

TEST_F(DeviceOnSimLine, FailedExchangesLeaveOutAsItWas) {
    // The failures that wait, wait briefly; long enough, though, for a short
    // reply to arrive on a busy machine before the read gives up.
    Open(kBaudIndex1200, 100);
    // Replies under eight bytes, and late ones, end in the time-out and give -1. Eight bytes that
    // fail the CRC or reply-code check give -2. The 300 ms delay is well past the 100 ms time-out
    // set above.
    struct Case {
        const char* what;
        Fault fault;
        int result;
    } cases[] = {
        {"no answer", Fault::Silence(), -1},
        {"five bytes only", Fault::ShortReply(5), -1},
        {"seven bytes only", Fault::ShortReply(7), -1},
        {"wrong CRC", Fault::BadCrc(), -2},
        {"good CRC, wrong reply code", Fault::WrongReplyCode(), -2},
        {"noise", Fault::Garbage(), -2},
        {"three bytes of noise", Fault::Garbage({1, 2, 3}), -1},
        {"an answer too late", Fault::Delay(300ms), -1},
    };
    for (const auto& c : cases) {
        // Times(1) limits the fault to the next exchange, so no case inherits the fault before it.
        line.InjectFault(3, c.fault.Times(1));
        GuardedOut out;
        EXPECT_EQ(device.Identify(3, out.out()), c.result) << c.what;
        // Untouched covers out as well as the guards: a failure must not write into out at all.
        EXPECT_TRUE(out.Untouched()) << c.what;
    }
}

// The reply's first byte is not checked: this reply carries the identify value 42 and a CRC over
// its first seven bytes, and it is accepted.
TEST_F(DeviceOnSimLine, ReplyFromAnotherFirstByteIsAccepted) {
    std::vector<std::uint8_t> reply{0x1E, 0x46, 0, 42, 0, 0, 0, 0};
    reply[7] = Crc8(reply.data(), 7);
    line.InjectFault(3, Fault::Garbage(reply).Times(1));
    GuardedOut out;
    EXPECT_EQ(device.Identify(3, out.out()), 0);
    EXPECT_EQ(out[1], 42);
}

TEST_F(DeviceOnSimLine, NumbersAbove255GoOutAsTheirLowByte) {
    // Detector 0 answers 43, so the reply shows which number was addressed: 256 goes out as its
    // low byte 0, and 511 as 0xFF.
    line.AddDetector(sim::Detector(0, 43));
    GuardedOut out;
    EXPECT_EQ(device.Identify(256, out.out()), 0);
    EXPECT_EQ(out[1], 43);
    EXPECT_EQ(line.Requests().back().request.Number(), 0);
    // The result is ignored; only the number byte in the logged request is checked.
    device.SetDeviceParam(511, frame::kParamLineSpeed, 0, out.out());
    EXPECT_EQ(line.Requests().back().request.Number(), 0xFF);
}

// Whatever comes back from the line, the result is 0 or -2, a failure leaves
// out alone, and nothing outside out is ever written. (Replies too short to
// be whole wait for the time-out; the table above has those.)
TEST_F(DeviceOnSimLine, AnyReplyBytesEndInAResultCodeAndNoStrayWrite) {
    // The fixed seed makes the 400 cases the same on every run.
    std::mt19937 random(2024);
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 8 to 16, so no case waits out the time-out, and the extra bytes show
        // that only the first eight count.
        std::vector<std::uint8_t> reply(8 + random() % 9);
        for (auto& b : reply) b = static_cast<std::uint8_t>(random());
        // Every third case gets a valid CRC over its first seven bytes, half of them with 0x42 in
        // byte 1, so the reply-code check is reached, not just the CRC check.
        if (reply.size() >= 8 && i % 3 == 0) {
            reply[1] = i % 2 ? 0x42 : static_cast<std::uint8_t>(random());
            reply[7] = Crc8(reply.data(), 7);
        }
        line.InjectFault(3, Fault::Garbage(reply).Times(1));

        GuardedOut out;
        const int result = device.ReadBlock(3, 3, 0, out.out());
        ASSERT_TRUE(out.GuardsUntouched()) << "case " << i;
        ReplyFrame first8;
        std::copy_n(reply.begin(), 8, first8.begin());
        // The device's verdict must equal CheckReply on the first eight bytes against
        // kReadBlockReply, whatever the bytes are.
        ASSERT_EQ(result, CheckReply(first8, frame::kReadBlockReply)) << "case " << i;
        if (result == 0) {
            for (std::size_t k = 0; k < 6; ++k) ASSERT_EQ(out[k], reply[k + 2]);
        } else {
            ASSERT_TRUE(out.Untouched()) << "case " << i;
        }
    }
}

using LinkThreadTest = DeviceOnSimLine;

// A request held back 30 s is in flight when the line hangs up; the exchange must give -1 well
// within 5 s and leave the port closed.
TEST_F(LinkThreadTest, AdapterPulledOutMidExchangeFailsAtOnceAndTheNextOpenRecovers) {
    // A reply time-out far beyond the bound below, however busy the machine.
    Open(kBaudIndex1200, 10000);
    // With a 30 s delay and a 10 s time-out, only the hang-up can end this exchange quickly.
    line.InjectFault(3, Fault::Delay(30s).Times(1));
    auto exchange = std::async(std::launch::async, [&] {
        GuardedOut out;
        const auto start = std::chrono::steady_clock::now();
        const int result = device.Identify(3, out.out());
        return std::make_pair(result, std::chrono::steady_clock::now() - start);
    });
    // Waiting until the request is logged makes the hang-up land mid-exchange, not before it.
    ASSERT_TRUE(line.WaitForRequests(1, kHangBound));
    line.HangUp();
    const auto [result, took] = exchange.get();
    EXPECT_EQ(result, -1);
    EXPECT_LT(took, 5s) << "the hang-up waited for the time-out";
    EXPECT_FALSE(port.IsOpen());

    GuardedOut out;
    EXPECT_EQ(device.Identify(3, out.out()), -1) << "a closed port fails at once";

    // The port stays closed until the line is replugged and Open runs again.
    line.Replug();
    Open(kBaudIndex1200, 300);
    EXPECT_EQ(device.Identify(3, out.out()), 0);
    EXPECT_EQ(out[1], 42);
}

// The main thread's commands and the poll thread's reads share the line; each
// request must get its own reply, and a pause must hold the poll thread off.
TEST_F(LinkThreadTest, TwoThreadsExchangeAtOnceAndEachGetsItsOwnReplies) {
    // A second detector, number 7, whose info-block bytes 7, 9 and 2 the poll thread checks at
    // out[1], out[2] and out[4].
    sim::Detector polled(7, 17);
    polled.info = {7, 9, 2};
    line.AddDetector(polled);

    std::atomic<bool> mainDone{false};
    std::atomic<int> pollExchanges{0};
    std::thread::id pollThread;
    std::promise<std::thread::id> pollStarted;
    // An ASSERT failing here returns only from the lambda, which ends the poll loop; the failure
    // is still recorded.
    std::thread poll([&] {
        pollStarted.set_value(std::this_thread::get_id());
        std::uint8_t out[8];
        while (!mainDone) {
            ASSERT_EQ(device.ReadBlock(7, frame::kInfoBlock, 0, out), 0);
            ASSERT_EQ(out[1], 7);
            ASSERT_EQ(out[2], 9);
            ASSERT_EQ(out[4], 2);
            ASSERT_EQ(device.Identify(7, out), 0);
            ASSERT_EQ(out[1], 17);
            pollExchanges += 2;
        }
    });
    // Also when an assertion below ends the test early.
    const struct JoinAtEnd {
        std::atomic<bool>& done;
        std::thread& thread;
        // done is set before joining; otherwise join would wait on a loop that never ends.
        ~JoinAtEnd() {
            done = true;
            if (thread.joinable()) thread.join();
        }
    } joinAtEnd{mainDone, poll};
    // Blocks until the poll thread has started, so its id is known before LastExchangeEndOf is
    // asked about it.
    pollThread = pollStarted.get_future().get();

    // The main thread goes on until the poll thread, too, has had its share
    // of the line, however a busy machine schedules the two.
    constexpr int kPollExchangesAtLeast = 20;
    const auto deadline = std::chrono::steady_clock::now() + kHangBound;
    int mainExchanges = 0;
    // Runs at least 300 main exchanges, then goes on until the poll thread has done 20 or
    // kHangBound runs out.
    for (int i = 0; i < 300 || (pollExchanges < kPollExchangesAtLeast && std::chrono::steady_clock::now() < deadline);
         ++i) {
        // setup and status change each round, so their echo in out[1] and out[2] shows the reply
        // answers this request and not a poll-thread exchange.
        const std::uint8_t setup = SetupByte(i % 2, i % 3, i % 16);
        const std::uint8_t status = StatusByteForWrite(42, i % 8);
        std::uint8_t out[8];
        ASSERT_EQ(device.WriteBlock(3, frame::kStateBlock, setup, status, 0, 0, out), 0) << i;
        ASSERT_EQ(out[1], setup) << i;
        ASSERT_EQ(out[2], status) << i;
        ++mainExchanges;

        // At i = 25, 75, …, 275 the main thread pauses the line for five Identify calls, and the
        // poll thread's last exchange end must not move meanwhile.
        if (i % 50 == 25) {
            LinePauseGuard paused(ReqSemaphore);
            const auto pollBefore = ReqSemaphore.LastExchangeEndOf(pollThread);
            for (int k = 0; k < 5; ++k, ++mainExchanges) ASSERT_EQ(device.Identify(3, out), 0);
            EXPECT_EQ(ReqSemaphore.LastExchangeEndOf(pollThread), pollBefore) << "the poll thread ran while paused";
        }
    }
    mainDone = true;
    poll.join();

    // Every exchange from both threads must appear once in the log with a full eight-byte reply.
    const std::size_t total = static_cast<std::size_t>(mainExchanges + pollExchanges);
    ASSERT_TRUE(line.WaitForRequests(total, kHangBound));
    EXPECT_GE(pollExchanges, kPollExchangesAtLeast);
    const auto log = line.Requests();
    EXPECT_EQ(log.size(), total);
    for (const auto& entry : log) EXPECT_EQ(entry.reply.size(), 8u);
}

}  // namespace
}  // namespace vellora
