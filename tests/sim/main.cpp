// vellora-sim: a simulated detector line for trying the program by hand.
//
//   vellora-sim --detectors 3:42,7:17 [--com 1]
//
// puts detectors 3 (type code 42) and 7 (type code 17) on a pseudo-terminal
// published as COM1, prints the VELLORA_COM_DIR to export for the program,
// then shows every request until Ctrl-C.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim_com_dir.h"

namespace {

using vellora::sim::Detector;

void Usage() {
    std::cerr << "usage: vellora-sim --detectors NUMBER:TYPE[,NUMBER:TYPE...] [--com N]\n"
                 "  NUMBER is a logical number 0..31, TYPE a type code (41..45, 10, 16..19, 21..23, 31..37)\n";
}

bool ParseDetectors(const std::string& text, std::vector<Detector>& detectors) {
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        int number = -1;
        int type = -1;
        char colon = 0;
        std::stringstream fields(item);
        if (!(fields >> number >> colon >> type) || colon != ':' || !fields.eof()) return false;
        if (number < 0 || number > 31 || type < 0 || type > 255) return false;
        detectors.emplace_back(number, static_cast<std::uint8_t>(type));
    }
    return !detectors.empty();
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char buffer[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        text += buffer;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Detector> detectors;
    int com = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--detectors" && i + 1 < argc) {
            if (!ParseDetectors(argv[++i], detectors)) {
                Usage();
                return 2;
            }
        } else if (arg == "--com" && i + 1 < argc) {
            com = std::atoi(argv[++i]);
            if (com < 1 || com > 100) {
                Usage();
                return 2;
            }
        } else {
            Usage();
            return 2;
        }
    }
    if (detectors.empty()) {
        Usage();
        return 2;
    }

    // Ctrl-C and SIGTERM are taken here, not by the line's thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    vellora::sim::SimComDir dir;
    vellora::sim::SimLine& line = dir.AddLine(com);
    for (const Detector& d : detectors) line.AddDetector(d);

    std::cout << "export VELLORA_COM_DIR=" << dir.Path() << std::endl;
    std::cout << "# COM" << com << " -> " << line.LinkPath() << ", " << detectors.size()
              << " detector(s); Ctrl-C ends" << std::endl;

    const auto start = std::chrono::steady_clock::now();
    std::size_t shown = 0;
    const timespec tick{0, 200'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
        const auto requests = line.Requests();
        for (; shown < requests.size(); ++shown) {
            const auto& r = requests[shown];
            const double seconds = std::chrono::duration<double>(r.time - start).count();
            std::printf("%9.3f s  %5d Bd  %-23s -> %s%s\n", seconds, r.lineBaud, Hex(r.request.bytes).c_str(),
                        r.reply.empty() ? "(no reply)" : Hex(r.reply).c_str(), r.faulted ? "  [fault]" : "");
        }
        std::fflush(stdout);
    }
    return 0;
}
