// The automatic search of one port on which every number stays silent. Each
// attempt may cost the reply time-out and nothing more: 300 ms plus 8 ms for
// the 8 reply bytes, 32 times. Target: the search of the port takes at most
// 2% longer than that (no waits of its own, no slow redraws between attempts).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "branding/branding.h"
#include "link/vlor_device.h"
#include "mainwindow/automatic_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "platform/widgets/control.h"
#include "sim/sim_com_dir.h"

namespace {

using namespace vellora;

constexpr double kTimeoutMs = 300.0;
constexpr double kReplyBytes = 8.0;
constexpr double kTargetRatio = 1.02;

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid()) return 2;
    QDir::setCurrent(folder.path());
    {
        QFile settings(QStringLiteral("Settings.ini"));
        if (!settings.open(QIODevice::WriteOnly)) return 2;
        settings.write("[General]\nLanguage=0\n[Форма]\nТип=0\n");
    }
    ResetMainGlobals();

    sim::SimComDir dir;
    dir.AddLine(1);  // no detector: every number is silent

    double elapsedMs = 0;
    {
        TfrmMain form(VelloraBranding());
        form.FormCreate();

        const auto start = std::chrono::steady_clock::now();
        form.TimerSearchTimer();
        AutomaticSearch& search = *RunningAutomaticSearch();
        // Up to the result; the pause it then stands on screen is not the search's pace.
        while (IsVisibleFlag(form.pbSearch) && search.Turn()) {
        }
        elapsedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ShutDown();
    }

    // The same 32 silent exchanges without the search around them: what the
    // line itself costs on this machine.
    double linkMs = 0;
    {
        VLORComPort port;
        VLORPELIX1 device(0, &port);
        port.ApplyPortParams(sim::PortParamsFor(dir.Line(1), kBaudIndex1200, static_cast<int>(kTimeoutMs)));
        if (port.OpenPort() != 0) return 2;
        std::uint8_t out[6];
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kLogicalNumberCount; ++n) device.Identify(n, out);
        linkMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    const double expectedMs = kLogicalNumberCount * (kTimeoutMs + kReplyBytes);
    const double ratio = elapsedMs / expectedMs;
    const bool met = ratio <= kTargetRatio;
    std::printf("automatic search of one silent port\n");
    std::printf("  took %.0f ms for 32 x (%.0f + %.0f) ms = %.0f ms: ratio %.4f (target at most %.2f): %s\n",
                elapsedMs, kTimeoutMs, kReplyBytes, expectedMs, ratio, kTargetRatio, met ? "met" : "MISSED");
    std::printf("  the 32 exchanges alone take %.0f ms: the search adds %.1f ms per attempt\n", linkMs,
                (elapsedMs - linkMs) / kLogicalNumberCount);
    return met ? 0 : 1;
}
