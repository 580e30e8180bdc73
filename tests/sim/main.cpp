// vellora-sim: a simulated detector line for trying the program by hand.
//
//   vellora-sim --detectors 3:42,7:17:5:2:9 [--com 1] [--lose-identity N] [--run PROGRAM [ARGS...]]
//
// puts detectors 3 (type code 42) and 7 (type code 17; letter 5, speed index
// 2, threshold step 9) on a pseudo-terminal
// published as COM1 and shows every request on it. COM1 to COM4, which are
// the machine's first serial ports (often its console), are always taken by
// simulated lines, the ones without detectors silent, so the program never
// opens one of those ports.
//
// Without --run it prints the VELLORA_COM_DIR to export for the program and
// runs until Ctrl-C. With --run it starts PROGRAM with that VELLORA_COM_DIR and
// ends the line when the program ends, with the program's exit status.
//
// With --lose-identity N, each SIGUSR1 spoils the next identity reply of
// detector N, as one frame lost on the line would.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "link/frames.h"
#include "sim/sim_com_dir.h"

extern char** environ;

namespace {

using vellora::sim::Detector;

// The COM numbers the machine's first serial ports would have.
constexpr int kFirstMachinePorts = 4;

void Usage() {
    std::cerr << "usage: vellora-sim --detectors NUMBER:TYPE[:LETTER:SPEED:THRESHOLD][,...] [--com N] "
                 "[--lose-identity NUMBER] [--run PROGRAM [ARGS...]]\n"
                 "  NUMBER is a logical number 0..31, TYPE a type code (41..45, 10, 16..19, 21..23, 31..37),\n"
                 "  LETTER 1..8 as shown, SPEED a speed index 0..3, THRESHOLD a threshold step 0..15;\n"
                 "  with --lose-identity, each SIGUSR1 spoils that detector's next identity reply\n";
}

// NUMBER:TYPE, optionally followed by :LETTER:SPEED:THRESHOLD.
bool ParseDetectors(const std::string& text, std::vector<Detector>& detectors) {
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        int number = -1;
        int type = -1;
        char colon = 0;
        std::stringstream fields(item);
        if (!(fields >> number >> colon >> type) || colon != ':') return false;
        if (number < 0 || number > 31 || type < 0 || type > 255) return false;
        Detector detector(number, static_cast<std::uint8_t>(type));
        if (!fields.eof()) {
            int letter = 0;
            int speed = -1;
            int threshold = -1;
            char c1 = 0, c2 = 0, c3 = 0;
            if (!(fields >> c1 >> letter >> c2 >> speed >> c3 >> threshold) || c1 != ':' || c2 != ':' || c3 != ':' ||
                !fields.eof()) {
                return false;
            }
            if (letter < 1 || letter > 8 || speed < 0 || speed > 3 || threshold < 0 || threshold > 15) return false;
            detector.state.letter = static_cast<std::uint8_t>(letter - 1);
            detector.state.speedIndex = static_cast<std::uint8_t>(speed);
            detector.state.thresholdStep = static_cast<std::uint8_t>(threshold);
        }
        detectors.push_back(detector);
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

// Starts the program with the signals it would have had without us.
std::optional<pid_t> StartProgram(const std::vector<char*>& command) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, command[0], nullptr, &attributes, command.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        std::cerr << "vellora-sim: cannot start " << command[0] << ": " << std::strerror(error) << "\n";
        return std::nullopt;
    }
    return pid;
}

int ExitStatusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Detector> detectors;
    int com = 1;
    std::optional<int> loseIdentityOf;
    std::vector<char*> program;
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
        } else if (arg == "--lose-identity" && i + 1 < argc) {
            loseIdentityOf = std::atoi(argv[++i]);
        } else if (arg == "--run" && i + 1 < argc) {
            program.assign(argv + i + 1, argv + argc);
            program.push_back(nullptr);
            break;
        } else {
            Usage();
            return 2;
        }
    }
    if (detectors.empty()) {
        Usage();
        return 2;
    }

    // Ctrl-C, SIGTERM and the end of the program are taken here, not by the
    // line's threads.
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGINT);
    sigaddset(&awaited, SIGTERM);
    sigaddset(&awaited, SIGCHLD);
    sigaddset(&awaited, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &awaited, nullptr);

    vellora::sim::SimComDir dir;
    vellora::sim::SimLine& line = dir.AddLine(com);
    for (const Detector& d : detectors) line.AddDetector(d);
    for (int other = 1; other <= kFirstMachinePorts; ++other) {
        if (other != com) dir.AddLine(other);
    }

    std::cout << "export VELLORA_COM_DIR=" << dir.Path() << std::endl;
    std::cout << "# COM" << com << " -> " << line.LinkPath() << ", " << detectors.size()
              << " detector(s); the other ports up to COM" << kFirstMachinePorts << " are silent lines"
              << (program.empty() ? "; Ctrl-C ends" : "") << std::endl;

    std::optional<pid_t> child;
    if (!program.empty()) {
        child = StartProgram(program);
        if (!child) return 127;
    }

    const auto start = std::chrono::steady_clock::now();
    std::size_t shown = 0;
    const timespec tick{0, 200'000'000};
    int exitStatus = 0;
    for (;;) {
        const int signal = sigtimedwait(&awaited, nullptr, &tick);
        if (signal == SIGUSR1 && loseIdentityOf) {
            using vellora::sim::Fault;
            line.InjectFault(*loseIdentityOf, Fault::BadCrc().OnlyFor(vellora::frame::kIdentify).Times(1));
        }
        const auto requests = line.Requests();
        for (; shown < requests.size(); ++shown) {
            const auto& r = requests[shown];
            const double seconds = std::chrono::duration<double>(r.time - start).count();
            std::printf("%9.3f s  %5d Bd  %-23s -> %s%s\n", seconds, r.lineBaud, Hex(r.request.bytes).c_str(),
                        r.reply.empty() ? "(no reply)" : Hex(r.reply).c_str(), r.faulted ? "  [fault]" : "");
        }
        std::fflush(stdout);

        if (child) {
            int status = 0;
            if (signal == SIGINT || signal == SIGTERM) {
                ::kill(*child, SIGTERM);
                ::waitpid(*child, &status, 0);
                exitStatus = ExitStatusOf(status);
                break;
            }
            if (::waitpid(*child, &status, WNOHANG) == *child) {
                exitStatus = ExitStatusOf(status);
                break;
            }
        } else if (signal == SIGINT || signal == SIGTERM) {
            break;
        }
    }
    return exitStatus;
}
