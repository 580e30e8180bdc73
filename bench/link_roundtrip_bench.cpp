// The round trip of one exchange against the simulated line on a
// pseudo-terminal, through the line port and the frame layer, next to the
// same frames on a bare descriptor. Target: the port layer adds well under
// 1 ms to an exchange (no sleeping loops, no fixed waits).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "link/frames.h"
#include "link/vlor_device.h"
#include "sim/sim_com_dir.h"

namespace {

using namespace vellora;
using Micros = std::chrono::duration<double, std::micro>;

constexpr int kWarmUp = 200;
constexpr int kRounds = 3000;
constexpr double kTargetMicros = 1000.0;

struct Stats {
    double median;
    double p90;
    double p99;
};

Stats Measure(const std::function<bool()>& exchange) {
    for (int i = 0; i < kWarmUp; ++i) exchange();
    std::vector<double> samples;
    samples.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!exchange()) {
            std::fprintf(stderr, "exchange %d failed\n", i);
            std::exit(2);
        }
        samples.push_back(Micros(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
    return {at(0.5), at(0.9), at(0.99)};
}

// One exchange written and read with plain system calls: what the pty and
// the simulator cost by themselves.
bool BareExchange(int fd) {
    const RequestFrame request = IdentifyFrame(3);
    if (::write(fd, request.bytes.data(), request.length) != static_cast<ssize_t>(request.length)) return false;
    std::uint8_t reply[8];
    std::size_t got = 0;
    while (got < sizeof reply) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) return false;
        const ssize_t n = ::read(fd, reply + got, sizeof reply - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return CheckReply(ReplyFrame{reply[0], reply[1], reply[2], reply[3], reply[4], reply[5], reply[6], reply[7]},
                      frame::kIdentifyReply) == 0;
}

void Print(const char* what, const Stats& s) {
    std::printf("  %-34s median %7.1f us   p90 %7.1f us   p99 %7.1f us\n", what, s.median, s.p90, s.p99);
}

}  // namespace

int main() {
    sim::SimComDir dir;
    sim::SimLine& line = dir.AddLine(1);
    line.AddDetector(3, 42);

    Stats viaPort{};
    Stats readBlock{};
    {
        VLORComPort port;
        VLORPELIX1 device(3, &port);
        port.ApplyPortParams(sim::PortParamsFor(line, kBaudIndex1200, 300));
        if (port.OpenPort() != 0) return 2;
        std::uint8_t out[8];
        viaPort = Measure([&] { return device.Identify(3, out) == 0; });
        readBlock = Measure([&] { return device.ReadBlock(3, frame::kStateBlock, frame::kNormalReading, out) == 0; });
    }

    const int fd = ::open(line.LinkPath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 2;
    const Stats bare = Measure([&] { return BareExchange(fd); });
    ::close(fd);

    std::printf("link round trip against the simulated line (%d exchanges each)\n", kRounds);
    Print("Identify through the line port", viaPort);
    Print("ReadBlock through the line port", readBlock);
    Print("Identify on a bare descriptor", bare);
    const double added = viaPort.median - bare.median;
    const bool met = added < kTargetMicros;
    std::printf("  the port layer adds %.1f us to the median exchange (target: well under %.0f us): %s\n", added,
                kTargetMicros, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
