// The live view polling the simulated line for 20 s with the main screen
// shown. Targets: at least 0.97 of the poll rate the 50 ms pause allows, and
// under 2 % of one core of CPU time. The simulated line runs in a child
// process, so the CPU figure is the program's alone.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "branding/branding.h"
#include "link/port_params.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/poll_thread.h"
#include "localisation/apply_language.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "sim/sim_com_dir.h"

namespace {

using namespace vellora;
using Wall = std::chrono::steady_clock;

// The detector's number on the simulated line and the number the polled device object is built
// with; both take it from here, so they match.
constexpr int kDetectorNumber = 5;
// Polls in the first second are left out of the count, the CPU time and the span, so starting the
// thread and showing the window do not weigh on the rate.
constexpr auto kWarmUp = std::chrono::seconds(1);
constexpr auto kMeasured = std::chrono::seconds(20);
// With the 50 ms pause the header names, 1000 / 50 = 20 polls a second are allowed, so at least
// 19.4 a second are needed.
constexpr double kTargetRatio = 0.97;
constexpr double kTargetCpuShare = 0.02;

// The child: a detector line until the parent closes the pipe.
[[noreturn]] void RunSimulatedLine(int pathPipe, int lifePipe) {
    {
        sim::SimComDir dir;
        sim::SimLine& line = dir.AddLine(3);
        sim::Detector detector(kDetectorNumber, 41);
        detector.state.signalValue = 70;
        detector.state.signalLevel = 90;
        line.AddDetector(detector);
        const std::string path = line.LinkPath() + "\n";
        if (::write(pathPipe, path.data(), path.size()) != static_cast<ssize_t>(path.size())) std::_Exit(2);
        ::close(pathPipe);
        char byte;
        while (::read(lifePipe, &byte, 1) > 0) {
        }
    }
    std::_Exit(0);
}

// Reads one byte at a time up to a newline or end of file; an empty result means the child wrote
// no path, and main then returns 2.
std::string ReadLine(int fd) {
    std::string text;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') text += c;
    return text;
}

// RUSAGE_SELF counts this process's user and system time over all its threads, and not the
// child's.
double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Forwards to the window and counts the polls.
class CountingDisplay final : public PollDisplay {
public:
    explicit CountingDisplay(TfrmMain& form) : form_(form) {}
    void RefreshView() override {
        ++polls;
        form_.RefreshView();
    }
    void ReportNoLink() override {
        ++polls;
        ++failures;
        form_.ReportNoLink();
    }
    long polls = 0;
    long failures = 0;

private:
    TfrmMain& form_;
};

}  // namespace

int main(int argc, char** argv) {
    int pathPipe[2];
    int lifePipe[2];
    // The path pipe carries the pty path from child to parent; the life pipe carries nothing, and
    // only its end of file tells the child to stop.
    if (::pipe(pathPipe) != 0 || ::pipe(lifePipe) != 0) return 2;
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        ::close(pathPipe[0]);
        ::close(lifePipe[1]);
        // The child closes the life pipe's write end first; otherwise its own copy would keep the
        // read in RunSimulatedLine from ever seeing end of file.
        RunSimulatedLine(pathPipe[1], lifePipe[0]);
    }
    ::close(pathPipe[1]);
    ::close(lifePipe[0]);
    const std::string linkPath = ReadLine(pathPipe[0]);
    if (linkPath.empty()) return 2;

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    FillUiTexts(UiTexts(), 0, BrandingId::Vellora);

    PortParamRecord params;
    params.Path = linkPath;
    params.ComNumber = 3;
    params.BaudIndex = kBaudIndex1200;
    params.TimeoutMs = 300;
    LinePort.ApplyPortParams(params);
    if (LinePort.OpenPort() != 0) return 2;
    VLORPELIX1 device(kDetectorNumber, &LinePort);
    CurrentDevice = &device;

    TfrmMain form(VelloraBranding());
    MainScreenEntered = true;
    form.show();
    CountingDisplay display(form);

    long pollsAtStart = 0;
    double cpuAtStart = 0;
    Wall::time_point measuredFrom;
    {
        TReqInfoThread poller(true);
        poller.SetDisplay(&display);
        poller.Start();
        // The nested timer starts the 20 s only at the snapshot, so the measured span and counts
        // begin together.
        QTimer::singleShot(kWarmUp, Qt::PreciseTimer, &app, [&] {
            pollsAtStart = display.polls;
            cpuAtStart = CpuSeconds();
            measuredFrom = Wall::now();
            QTimer::singleShot(kMeasured, Qt::PreciseTimer, &app, [] { QCoreApplication::exit(0); });
        });
        QApplication::exec();
        poller.Stop();
    }
    // The span ends after Stop returns, so it covers the same stretch as the polls counted up to
    // then.
    const double seconds = std::chrono::duration<double>(Wall::now() - measuredFrom).count();
    const double cpu = CpuSeconds() - cpuAtStart;
    // For example, 390 polls in 20 s make 19.5 a second, a ratio of 19.5 / 20 = 0.975, which meets
    // 0.97.
    const double pollsPerSecond = static_cast<double>(display.polls - pollsAtStart) / seconds;
    const double allowed = 1000.0 / TReqInfoThread::kPauseMs;
    const double ratio = pollsPerSecond / allowed;
    const double cpuShare = cpu / seconds;

    ::close(lifePipe[1]);
    ::waitpid(child, nullptr, 0);

    std::printf("live view polling the simulated line for %.1f s with the main screen shown\n", seconds);
    std::printf("  polls per second   %6.2f of %.1f allowed: ratio %.3f (target >= %.2f)%s\n", pollsPerSecond,
                allowed, ratio, kTargetRatio, ratio >= kTargetRatio ? "" : "  MISSED");
    std::printf("  CPU per second     %6.2f ms: %.2f %% of one core (target < %.0f %%)%s\n", cpuShare * 1000,
                cpuShare * 100, kTargetCpuShare * 100, cpuShare < kTargetCpuShare ? "" : "  MISSED");
    if (display.failures > 0) std::printf("  failed polls       %ld\n", display.failures);
    // Returns 0 only when both targets are met; failed polls alone do not fail the run.
    return ratio >= kTargetRatio && cpuShare < kTargetCpuShare ? 0 : 1;
}
