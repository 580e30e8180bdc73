/*
 * Tests of SimLine and SimComDir through the program's real port and device classes. Each
 * SimLineThreadTest gets a fresh folder holding line COM2 and a Program that opens its port onto
 * that line. Each test drives requests and checks the results: 0 for an answer, -1 for no answer
 * within the time-out, -2 for a spoilt answer, as these tests expect. It also checks detector
 * state and the line's request log. The SimTool tests use SimToolRun to spawn the tool named by
 * VELLORA_SIM_TOOL, read the folder from its first output line, and check its exit code and that
 * the folder is gone.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>
#include <poll.h>

#include "link/com_ports.h"
#include "link/frames.h"
#include "link/state_block.h"
#include "link/type_codes.h"
#include "link/vlor_device.h"
#include "sim/sim_com_dir.h"
#include "support/hang_bound.h"

// Passed to posix_spawn so that the tool inherits this process's environment.
extern char** environ;

namespace vellora::sim {
namespace {

using namespace std::chrono_literals;

// The program's side of a line: a port and a device record on it.
struct Program {
    VLORComPort port;
    // Holds a pointer to port, which is declared first and so is built before it.
    VLORPELIX1 device{1, &port};
    std::uint8_t out[8] = {};

    // Reapplies the parameters and reopens the port. A failed ASSERT_EQ returns only from this
    // helper, not from the calling test.
    void Open(const SimLine& line, std::int32_t baudIndex = kBaudIndex1200, std::int32_t timeoutMs = 300) {
        port.ApplyPortParams(PortParamsFor(line, baudIndex, timeoutMs));
        ASSERT_EQ(port.OpenPort(), 0);
    }
    // Fills out with the reply; the tests read the type code from out[1].
    int Identify(int number) { return device.Identify(number, out); }
};

// The line answers on its own thread while the test changes its detectors and
// faults and reads its log: these run under ThreadSanitizer too.
class SimLineThreadTest : public ::testing::Test {
protected:
    SimComDir dir;
    // dir must be declared above, since members are built in declaration order and this one is
    // made from dir.AddLine(2).
    SimLine& line = dir.AddLine(2);
    Program program;
};

// Exchanges that are to fail wait out a short time-out; those that are to
// succeed get the usual one, which costs nothing when the answer comes.
constexpr std::int32_t kShortTimeoutMs = 20;

// The detector starts at 1200, so the request sent at 19200 goes unanswered, and the log records
// each request's line speed. The log is read only after WaitForRequests, since the line logs on
// its own thread.
TEST_F(SimLineThreadTest, DetectorsAnswerOnlyAtTheirOwnSpeed) {
    line.AddDetector(3, 42);
    program.Open(line, kBaudIndex19200, kShortTimeoutMs);
    EXPECT_EQ(program.Identify(3), -1);
    program.Open(line, kBaudIndex1200);
    EXPECT_EQ(program.Identify(3), 0);
    EXPECT_EQ(program.out[1], 42);

    ASSERT_TRUE(line.WaitForRequests(2, kHangBound));
    const auto log = line.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].lineBaud, 19200);
    EXPECT_TRUE(log[0].reply.empty());
    EXPECT_EQ(log[1].lineBaud, 1200);
    EXPECT_EQ(log[1].reply.size(), 8u);
    EXPECT_LE(log[0].time, log[1].time);
}

// Both detectors act on the broadcast before their replies collide, so each has switched even
// though the program sees -2.
TEST_F(SimLineThreadTest, BroadcastSwitchesEveryDetectorTo19200) {
    line.AddDetector(3, 42);
    line.AddDetector(7, 17);
    program.Open(line);
    // Both answer the broadcast at once; what comes back is garbled.
    EXPECT_EQ(program.device.SetDeviceParam(frame::kBroadcastNumber, frame::kParamLineSpeed, 4, program.out), -2);
    EXPECT_EQ(line.DetectorAt(3)->baud, 19200);
    EXPECT_EQ(line.DetectorAt(7)->baud, 19200);

    program.Open(line, kBaudIndex19200);
    EXPECT_EQ(program.Identify(3), 0);
    EXPECT_EQ(program.Identify(7), 0);
    EXPECT_EQ(program.out[1], 17);
}

TEST_F(SimLineThreadTest, ALoneDetectorAnswersTheBroadcastCleanly) {
    line.AddDetector(3, 42);
    program.Open(line);
    EXPECT_EQ(program.device.SetDeviceParam(frame::kBroadcastNumber, frame::kParamLineSpeed, 4, program.out), 0);
    EXPECT_EQ(line.DetectorAt(3)->baud, 19200);
}

// With vacant numbers answering type 0, the old number 3 still answers Identify once the detector
// has moved to 9. kParamNumberZero then moves it from 9 to 0.
TEST_F(SimLineThreadTest, DetectorsTakeNewNumbersAfterTheirReply) {
    line.AddDetector(3, 42);
    line.AnswerVacantNumbers(0);
    program.Open(line);
    EXPECT_EQ(program.device.SetDeviceParam(3, frame::kParamNumber, 9, program.out), 0);
    EXPECT_TRUE(line.DetectorAt(9));
    ASSERT_EQ(program.Identify(3), 0);
    EXPECT_EQ(program.out[1], 0) << "3 is vacant now";
    EXPECT_EQ(program.Identify(9), 0);
    EXPECT_EQ(program.out[1], 42);
    EXPECT_EQ(program.device.SetDeviceParam(9, frame::kParamNumberZero, 0, program.out), 0);
    EXPECT_EQ(program.Identify(0), 0);
    EXPECT_EQ(line.Detectors().size(), 1u);
    EXPECT_EQ(line.Detectors()[0].number, 0);
}

// StateBlockWrite gives the two bytes sent for the write. The echoed bytes are compared with fixed
// values.
TEST_F(SimLineThreadTest, StateBlockWriteIsTakenAndEchoed) {
    line.AddDetector(3, 17);
    Detector transmitter(5, kTransmitterTypeCode);
    transmitter.state.thresholdStep = 9;
    line.AddDetector(transmitter);
    program.Open(line);

    const auto bytes = StateBlockWrite(17, 0, 2, 7, 2);
    ASSERT_EQ(program.device.WriteBlock(3, frame::kStateBlock, bytes[0], bytes[1], 0, 0, program.out), 0);
    EXPECT_EQ(program.out[1], 0x27);
    EXPECT_EQ(program.out[2], 0x82);
    const DetectorState held = line.DetectorAt(3)->state;
    EXPECT_EQ(held.thresholdStep, 7);
    EXPECT_EQ(held.speedIndex, 2);
    EXPECT_EQ(held.letter, 2);

    // The transmitter takes the letter alone.
    ASSERT_EQ(program.device.WriteBlock(5, frame::kStateBlock, 0, 3, 0, 0, program.out), 0);
    EXPECT_EQ(line.DetectorAt(5)->state.letter, 3);
    EXPECT_EQ(line.DetectorAt(5)->state.thresholdStep, 9);
}

TEST_F(SimLineThreadTest, ReadingsFollowChangesMadeWhileRunning) {
    Detector receiver(3, 42);
    receiver.state.signalValue = 40;
    receiver.state.signalLevel = 120;
    line.AddDetector(receiver);
    program.Open(line);

    // The reading at first is the level of 120. The second read must show the alarm and the value
    // of 99 set through Update while the line runs.
    ASSERT_EQ(program.device.ReadBlock(3, frame::kStateBlock, frame::kLevelReading, program.out), 0);
    StateReading r = DecodeStateBlock(program.out);
    EXPECT_TRUE(r.LevelFlag);
    EXPECT_EQ(r.Measurement, 120);
    EXPECT_EQ(r.Alarm, 0);

    line.Update(3, [](Detector& d) {
        d.state.alarm = true;
        d.state.signalValue = 99;
    });
    ASSERT_EQ(program.device.ReadBlock(3, frame::kStateBlock, frame::kNormalReading, program.out), 0);
    r = DecodeStateBlock(program.out);
    EXPECT_FALSE(r.LevelFlag);
    EXPECT_EQ(r.Measurement, 99);
    EXPECT_EQ(r.Alarm, 1);

    const auto log = line.Requests();
    EXPECT_EQ(log[0].request.Block(), frame::kStateBlock);
    EXPECT_EQ(log[0].request.Selector(), frame::kLevelReading);
    EXPECT_EQ(log[1].request.Selector(), frame::kNormalReading);
}

TEST_F(SimLineThreadTest, VacantNumbersCanAnswerAtOnceWithATypeCodeNoSearchAccepts) {
    line.AddDetector(3, 42);
    line.AnswerVacantNumbers(0);
    program.Open(line);
    // The vacant number answers at once, but with a type code SearchAccepts rejects.
    ASSERT_EQ(program.Identify(5), 0);
    EXPECT_FALSE(SearchAccepts(program.out[1]));
    program.Open(line, kBaudIndex1200, kShortTimeoutMs);
    // A short time-out is used so that the expected silences below cost little.
    EXPECT_EQ(program.device.ReadBlock(5, 3, 0, program.out), -1) << "only Identify is answered";
    line.AnswerVacantNumbers(std::nullopt);
    EXPECT_EQ(program.Identify(5), -1);
}

TEST_F(SimLineThreadTest, FaultsLastAsLongAsAsked) {
    line.AddDetector(3, 42);
    program.Open(line);
    // Times(2) spoils exactly two replies, and the third is clean.
    line.InjectFault(3, Fault::BadCrc().Times(2));
    EXPECT_EQ(program.Identify(3), -2);
    EXPECT_EQ(program.Identify(3), -2);
    EXPECT_EQ(program.Identify(3), 0);

    program.Open(line, kBaudIndex1200, kShortTimeoutMs);
    // Without Times, Silence lasts until ClearFaults.
    line.InjectFault(3, Fault::Silence());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(program.Identify(3), -1);
    line.ClearFaults();
    program.Open(line);
    EXPECT_EQ(program.Identify(3), 0);
    EXPECT_TRUE(line.Requests()[0].faulted);
    EXPECT_FALSE(line.Requests().back().faulted);
}

// A spoilt reply is the detector's own: it has done what it was asked. An
// unheard request never reached it: it has done nothing.
TEST_F(SimLineThreadTest, ASpoiltReplyFollowsTheChangeAnUnheardRequestMakesNone) {
    // Each case records the number the detector should have after the request, 12 when it heard
    // it, 3 when not. Every round resets detectors 3 and 12 and injects a one-shot fault.
    struct Case {
        const char* what;
        Fault fault;
        int movedTo;
    } cases[] = {
        {"reply with a bad CRC", Fault::BadCrc(), 12},
        {"noise for a reply", Fault::Garbage(), 12},
        {"request unheard, noise back", Fault::Garbage().Unheard(), 3},
    };
    program.Open(line);
    for (const Case& c : cases) {
        line.RemoveDetectors(3);
        line.RemoveDetectors(12);
        line.AddDetector(3, 42);
        line.InjectFault(3, c.fault.Times(1));
        EXPECT_EQ(program.device.SetDeviceParam(3, 0, 12, program.out), -2) << c.what;
        EXPECT_TRUE(line.DetectorAt(c.movedTo).has_value()) << c.what;
        EXPECT_TRUE(line.Requests().back().faulted) << c.what;
    }
}

TEST_F(SimLineThreadTest, WaitingForRequestsNeedsNoSleep) {
    line.AddDetector(3, 42);
    // No request has been sent yet, so this waits the full 10 ms and fails.
    EXPECT_FALSE(line.WaitForRequests(1, 10ms));
    program.Open(line);
    // The request goes out on another thread while this one waits, so WaitForRequests must wake on
    // the log entry.
    std::thread other([&] { program.Identify(3); });
    EXPECT_TRUE(line.WaitForRequests(1, kHangBound));
    other.join();
    line.Log().Clear();
    EXPECT_EQ(line.Log().Size(), 0u);
}

TEST_F(SimLineThreadTest, UnpluggingTakesThePortOffTheListAndReplugBringsItBack) {
    line.AddDetector(3, 42);
    // HangUp removes the link, so the port leaves the list and ComPortPath(2) gives an empty
    // string until Replug publishes a fresh pty.
    EXPECT_EQ(ListComPorts(), std::vector<std::string>{"COM2"});
    line.HangUp();
    EXPECT_FALSE(line.Plugged());
    EXPECT_TRUE(ListComPorts().empty());
    EXPECT_EQ(ComPortPath(2), "");
    line.Replug();
    EXPECT_EQ(ListComPorts(), std::vector<std::string>{"COM2"});
    program.Open(line);
    EXPECT_EQ(program.Identify(3), 0);
}

// The shape of a search over several ports: with vacant numbers answering at
// once, 96 attempts cost no time-out.
TEST(SimComDirTest, ASearchFindsTheDetectorsOnTheSecondOfThreePorts) {
    SimComDir dir;
    // Every line answers vacant numbers with type 0, so the empty lines cost no time-outs.
    for (int com : {1, 4, 9}) dir.AddLine(com).AnswerVacantNumbers(0);
    dir.Line(4).AddDetector(3, 42);
    dir.Line(4).AddDetector(7, 17);

    Program program;
    std::string foundOn;
    std::set<int> found;
    for (const std::string& name : ListComPorts()) {
        PortParamRecord params;
        // The listed name "COM4" gives 4 after its first three characters.
        params.ComNumber = std::stoi(name.substr(3));
        params.Path = ComPortPath(params.ComNumber);
        params.TimeoutMs = 300;
        program.port.ApplyPortParams(params);
        ASSERT_EQ(program.port.OpenPort(), 0);
        // Each port is searched at numbers 0 to 31, and the loop stops at the first port where a
        // search finds something.
        for (int n = 0; n < 32; ++n) {
            if (program.Identify(n) == 0 && SearchAccepts(program.out[1])) found.insert(n);
        }
        if (!found.empty()) {
            foundOn = name;
            break;
        }
    }
    EXPECT_EQ(foundOn, "COM4");
    EXPECT_EQ(found, (std::set<int>{3, 7}));
    // COM1 was searched in full (32 requests) and COM9 never, which shows the ports listed in
    // number order and the loop stopping at COM4.
    EXPECT_EQ(dir.Line(1).Requests().size(), 32u);
    EXPECT_TRUE(dir.Line(9).Requests().empty());
}

TEST(SimComDirTest, PublishesItselfWhileItLives) {
    std::string path;
    {
        // Inside this scope the variable names the folder and com5 is a link in it. Once dir is
        // gone, both the variable and the folder must be gone too.
        SimComDir dir;
        path = dir.Path();
        EXPECT_STREQ(std::getenv("VELLORA_COM_DIR"), path.c_str());
        dir.AddLine(5);
        EXPECT_TRUE(std::filesystem::is_symlink(path + "/com5"));
    }
    EXPECT_EQ(std::getenv("VELLORA_COM_DIR"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Reads one line from a pipe, or what of it came before the writer hung.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    // Capped at 4096 characters. Each byte waits at most kHangBoundMs, and a time-out, end of file
    // or newline ends the line, leaving the newline out.
    while (line.size() < 4096) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kHangBoundMs) <= 0 || ::read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

// The vellora-sim tool started with these arguments, its standard output on
// a pipe; the folder it publishes, read from its first line.
class SimToolRun {
public:
    explicit SimToolRun(std::vector<std::string> args) : args_(std::move(args)) {}
    // A tool still running and not yet reaped is sent SIGTERM and reaped, so no child outlives the
    // test.
    ~SimToolRun() {
        if (pid > 0 && !ended_) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }

    // False (with the reason recorded) when the tool could not be started.
    ::testing::AssertionResult Start() {
        const char* tool = std::getenv("VELLORA_SIM_TOOL");
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return ::testing::AssertionFailure() << "pipe";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, and the child closes its copy
        // of the read end.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // The tool's path becomes argv[0]. The strings stay in args_, so the char pointers stay
        // valid while posix_spawn runs.
        args_.insert(args_.begin(), tool);
        std::vector<char*> argv;
        for (std::string& arg : args_) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid, tool, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        out_ = pipeFds[0];
        if (error != 0) return ::testing::AssertionFailure() << "posix_spawn: " << error;
        const std::string exportLine = ReadLine(out_);
        const std::string prefix = "export VELLORA_COM_DIR=";
        // rfind with position 0 tests for the prefix. On a mismatch, the failure message carries
        // whatever line came.
        if (exportLine.rfind(prefix, 0) != 0) return ::testing::AssertionFailure() << exportLine;
        dir = exportLine.substr(prefix.size());
        return ::testing::AssertionSuccess();
    }

    std::string NextLine() { return ReadLine(out_); }

    // Waits for the tool's end and gives its exit code, -1 for another end.
    int ExitCode() {
        int status = 0;
        // ended_ stops the destructor from signalling a process already reaped. An end by signal
        // gives -1.
        ended_ = ::waitpid(pid, &status, 0) == pid;
        return ended_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid = 0;
    std::string dir;

private:
    std::vector<std::string> args_;
    int out_ = -1;
    bool ended_ = false;
};

TEST(SimTool, StartsALineAndEndsCleanlyOnCtrlC) {
    if (!std::getenv("VELLORA_SIM_TOOL")) GTEST_SKIP() << "VELLORA_SIM_TOOL is set by ctest";
    // Detectors at 3 and 7, with types 42 and 17, on COM4.
    SimToolRun tool({"--detectors", "3:42,7:17", "--com", "4"});
    ASSERT_TRUE(tool.Start());
    ::setenv("VELLORA_COM_DIR", tool.dir.c_str(), 1);
    {
        // The program's scope closes its port before SIGINT is sent.
        Program program;
        PortParamRecord params;
        params.ComNumber = 4;
        params.Path = ComPortPath(4);
        params.TimeoutMs = 300;
        program.port.ApplyPortParams(params);
        ASSERT_EQ(program.port.OpenPort(), 0);
        EXPECT_EQ(program.Identify(7), 0);
        EXPECT_EQ(program.out[1], 17);
    }
    ::unsetenv("VELLORA_COM_DIR");

    ::kill(tool.pid, SIGINT);
    EXPECT_EQ(tool.ExitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(tool.dir));
}

// What `make demo` does: the program runs on the line, sees COM1..COM4 as
// simulated lines only, and the line ends with it, passing on its exit status.
TEST(SimTool, RunsAProgramOnTheLineAndEndsWithIt) {
    if (!std::getenv("VELLORA_SIM_TOOL")) GTEST_SKIP() << "VELLORA_SIM_TOOL is set by ctest";
    // The program lists the links and tells whether com1 is a terminal.
    SimToolRun tool({"--detectors", "3:42", "--run", "/bin/sh", "-c",
                     "cd \"$VELLORA_COM_DIR\" && echo links $(ls) && test -t 0 <com1 && exit 3"});
    ASSERT_TRUE(tool.Start());
    std::string links;
    // Lines are read until an empty one, which comes when the output ends or stalls.
    for (std::string line = tool.NextLine(); !line.empty(); line = tool.NextLine()) {
        if (line.rfind("links ", 0) == 0) links = line;
    }
    EXPECT_EQ(tool.ExitCode(), 3);
    EXPECT_EQ(links, "links com1 com2 com3 com4");
    EXPECT_FALSE(std::filesystem::exists(tool.dir));
}

}  // namespace
}  // namespace vellora::sim
