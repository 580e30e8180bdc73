// The program itself, started as a user starts it on a simulated line: ended
// by a signal, as a session's end (SIGHUP, SIGTERM) or Ctrl-C in its terminal
// ends it, and seen from outside while it runs.
//
// Not a ThreadTest: the program's window paints its skin through Qt's own
// thread pool, whose locks inside Qt ThreadSanitizer cannot see, so the
// program built with it drowns in reports about Qt's threads and never gets
// to polling. The crossing of our own threads is the ThreadTests' subject.

#include "sim/sim_com_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vellora {
namespace {

using namespace std::chrono_literals;
using Wall = std::chrono::steady_clock;

// A folder of its own holding the settings file, gone with the object.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& settings) {
        char pattern[] = "/tmp/vellora-program-XXXXXX";
        path = ::mkdtemp(pattern) != nullptr ? pattern : "";
        if (!settings.empty()) std::ofstream(path + "/Settings.ini") << settings;
    }
    ~ProgramFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// The program running in `folder`, with no update server configured but for
// the `settings` added to its environment ("VELLORA_UPDATE_...=value", ...).
// What it writes on standard error goes to a file in the folder.
class ProgramProcess {
public:
    explicit ProgramProcess(const std::string& folder, std::vector<std::string> settings = {})
        : settings_(std::move(settings)), errorFile_(folder + "/standard-error.txt") {
        // The settings come first: a name twice in an environment reads as
        // its first value.
        std::vector<char*> environment;
        for (std::string& setting : settings_) environment.push_back(setting.data());
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "VELLORA_UPDATE_", 15) != 0) environment.push_back(*entry);
        }
        environment.push_back(nullptr);
        char program[] = VELLORA_PROGRAM;
        char* argv[] = {program, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, program, &actions, nullptr, argv, environment.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Whether the program has its handler for `signal` in place.
    bool Catches(int signal) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            return (caught >> (signal - 1)) & 1u;
        }
        return false;
    }

    void Send(int signal) const { ::kill(pid_, signal); }

    // What the program has written on standard error so far.
    std::string ErrorOutput() const {
        std::ifstream file(errorFile_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // What any program of the user reads as this one's environment.
    std::string ShownEnvironment() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/environ", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The wait status once the program has ended, nothing when it still runs
    // after the bound for a hang.
    std::optional<int> WaitForEnd() {
        // The program ends on its own, with the simulated line answering on
        // its thread; this process's events have no part in it. Whether the
        // wait ran out is told by the status, which stays empty then.
        (void)WaitUntil(
            [this] {
                int status = 0;
                if (!status_ && ::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
                return status_.has_value();
            },
            WhileWaiting::ServeNothing);
        return status_;
    }

private:
    std::vector<std::string> settings_;  // the environment's own strings
    std::string errorFile_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::size_t StateReadsOf(const sim::SimLine& line) {
    std::size_t reads = 0;
    for (const sim::LoggedRequest& entry : line.Requests()) {
        if (entry.request.IsReadBlock() && entry.request.Block() == 3) ++reads;
    }
    return reads;
}

// What another program opening the port finds: neither the exclusive flag
// nor a lock of ours left on it.
struct PortState {
    bool exclusive = true;
    bool lockable = false;
};

PortState PortStateOf(const std::string& path) {
    PortState state;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return state;
    int exclusive = 1;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) == 0) state.exclusive = exclusive != 0;
    state.lockable = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return state;
}

// Exit code 0, not killed by the signal on the spot.
bool EndedNormally(int waitStatus) { return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0; }

constexpr char kAutomaticSearch[] = "[General]\nLanguage=0\n[Форма]\nТип=0\n";
constexpr char kAskSearchType[] = "[General]\nLanguage=0\n[Форма]\nТип=1\n";

// The poll thread is running when the signal comes: the program stops it,
// lets go of the port and ends normally, as when its window is closed.
TEST(ProgramEnd, AnEndSignalWhilePollingStopsThePollAndReleasesThePort) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimComDir dir;
        sim::SimLine& line = dir.AddLine(1);
        line.AnswerVacantNumbers(0);
        line.AddDetector(5, 41);
        for (int silent = 2; silent <= 4; ++silent) dir.AddLine(silent);
        ProgramFolder folder(kAutomaticSearch);
        ProgramProcess program(folder.path);
        ASSERT_TRUE(program.Started());

        ASSERT_TRUE(WaitUntil([&] { return StateReadsOf(line) >= 5; }))
            << "the program never polled; requests on the line: " << line.Requests().size();
        EXPECT_TRUE(program.Catches(c.signal));
        EXPECT_TRUE(PortStateOf(line.LinkPath()).exclusive) << "the program holds the port while it polls";

        const auto sent = Wall::now();
        program.Send(c.signal);
        const std::optional<int> status = program.WaitForEnd();
        const auto took = Wall::now() - sent;

        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_TRUE(EndedNormally(*status)) << "wait status " << *status;
        EXPECT_LT(took, 5s);
        const PortState port = PortStateOf(line.LinkPath());
        EXPECT_FALSE(port.exclusive) << "the port stays flagged exclusive";
        EXPECT_TRUE(port.lockable);
    }
}

// Start-up asks for the search type in a modal box before the event loop
// runs: a signal while the box shows still ends the program, instead of the
// loop starting after the box and running on. Qt's own painting log tells when
// the box has been drawn on the screen, from the box's own loop.
//
// That log (the category qt.widgets.painting) is Qt's internal one, and its
// wording is no promise of Qt's: the test depends on it as written by the Qt
// the README installs, Debian's Qt 6.4 packages (tools/install-deps.sh). It
// looks for a line holding "Flushing " and, later on the same line,
// name="frmSearch") -- the end of Qt's debug form of the box's window, which
// names the widget by its object name. A line as that Qt writes it:
//   qt.widgets.painting: Flushing QRegion(0,0 1016x565) of vellora::TfrmSearch(0x55d5889e1bd0, name="frmSearch")
// Should another Qt word it otherwise, the wait runs out although the box
// shows; the failure message shows how the log reads now.
TEST(ProgramEnd, AnEndSignalWhileTheStartUpBoxShowsEndsTheProgram) {
    sim::SimComDir dir;
    for (int silent = 1; silent <= 4; ++silent) dir.AddLine(silent);
    ProgramFolder folder(kAskSearchType);
    ProgramProcess program(folder.path, {"QT_LOGGING_RULES=qt.widgets.painting=true"});
    ASSERT_TRUE(program.Started());
    const auto boxDrawn = [&] {
        const std::string log = program.ErrorOutput();
        for (std::size_t at = log.find("Flushing "); at != std::string::npos; at = log.find("Flushing ", at + 1)) {
            const std::size_t end = log.find('\n', at);
            if (log.substr(at, end - at).find("name=\"frmSearch\")") != std::string::npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil(boxDrawn)) << "the search-type box never showed; standard error:\n"
                                      << program.ErrorOutput().substr(0, 2000);
    ASSERT_TRUE(program.Catches(SIGTERM));

    program.Send(SIGTERM);
    const std::optional<int> status = program.WaitForEnd();

    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(EndedNormally(*status)) << "wait status " << *status;
}

// The update password leaves the environment at the start; the characters the
// program was started with, which /proc shows to every program of the user,
// go with it.
TEST(ProgramEnvironment, ShowsNoUpdatePasswordWhileTheProgramRuns) {
    sim::SimComDir dir;
    for (int silent = 1; silent <= 4; ++silent) dir.AddLine(silent);
    ProgramFolder folder(kAskSearchType);
    const std::string password = "Xq7-update-secret";
    ProgramProcess program(folder.path, {"VELLORA_UPDATE_PASSWORD=" + password});
    ASSERT_TRUE(program.Started());
    // The handlers are put in place after the password has been taken.
    ASSERT_TRUE(WaitUntil([&] { return program.Catches(SIGTERM); }));

    const std::string shown = program.ShownEnvironment();

    EXPECT_NE(shown.find("PATH="), std::string::npos) << "the environment was read";
    EXPECT_EQ(shown.find(password), std::string::npos);
    program.Send(SIGTERM);
    EXPECT_TRUE(program.WaitForEnd());
}

}  // namespace
}  // namespace vellora
