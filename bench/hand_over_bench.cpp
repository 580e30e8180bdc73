// What one hand-over costs, without the line and without a refresh: a worker
// hands empty routines to the main thread back to back while the main thread
// runs its event loop. Shows the round trip (worker to main thread and back)
// and the CPU time of both threads per hand-over. Every poll makes one, so
// this is the polling's own overhead. Target: under 100 us of CPU per
// hand-over (0.2 % of one core at the 20 polls a second the pause allows).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>

#include "liveview/hand_over.h"

namespace {

using Wall = std::chrono::steady_clock;

constexpr long kWarmUpRounds = 2'000;
constexpr long kMeasuredRounds = 50'000;
constexpr double kTargetCpuMicroseconds = 100;

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vellora::HandOver handOver;
    long served = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;

    std::thread worker;
    // The worker starts once the event loop runs, and ends it when done.
    QTimer::singleShot(0, &app, [&] {
        worker = std::thread([&] {
            for (long i = 0; i < kWarmUpRounds; ++i) handOver.Run([&served] { ++served; });
            const double cpuAtStart = CpuSeconds();
            const Wall::time_point start = Wall::now();
            for (long i = 0; i < kMeasuredRounds; ++i) handOver.Run([&served] { ++served; });
            wallSeconds = std::chrono::duration<double>(Wall::now() - start).count();
            cpuSeconds = CpuSeconds() - cpuAtStart;
            handOver.Run([] { QCoreApplication::exit(0); });
        });
    });
    QCoreApplication::exec();
    worker.join();

    const double roundTripUs = wallSeconds / kMeasuredRounds * 1e6;
    const double cpuUs = cpuSeconds / kMeasuredRounds * 1e6;
    std::printf("hand-over of an empty routine to the main thread, %ld times back to back\n", kMeasuredRounds);
    std::printf("  round trip         %6.2f us\n", roundTripUs);
    std::printf("  CPU per hand-over  %6.2f us (target < %.0f us)%s\n", cpuUs, kTargetCpuMicroseconds,
                cpuUs < kTargetCpuMicroseconds ? "" : "  MISSED");
    return served == kWarmUpRounds + kMeasuredRounds && cpuUs < kTargetCpuMicroseconds ? 0 : 1;
}
