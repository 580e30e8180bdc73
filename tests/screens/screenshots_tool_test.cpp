// The screenshot tool as a developer starts it: its one argument names the
// folder for the pictures, and a word that looks like an option is answered,
// never made into a folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vellora::screens {
namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Contents(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The tool run in `folder` with `arguments`; what it printed is kept in
// `outputs`, away from the folder it would make pictures in.
ToolRun RunTool(const QString& folder, const QString& outputs, std::vector<std::string> arguments) {
    const std::string outPath = QDir(outputs).filePath(QStringLiteral("out")).toStdString();
    const std::string errPath = QDir(outputs).filePath(QStringLiteral("err")).toStdString();
    char tool[] = VELLORA_SCREENSHOTS_TOOL;
    std::vector<char*> argv{tool};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.toLocal8Bit().constData());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ToolRun run;
    pid_t pid = -1;
    if (posix_spawn(&pid, tool, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Contents(QString::fromStdString(outPath));
    run.err = Contents(QString::fromStdString(errPath));
    return run;
}

TEST(ScreenshotsTool, AnswersAnOptionWithItsUsageAndMakesNoFolder) {
    struct Case {
        std::vector<std::string> arguments;
        bool refused;  // usage on standard error and a failure; else on standard output and success
    };
    const Case cases[] = {
        {{"--help"}, false},
        {{"-h"}, false},
        {{"--bogus"}, true},
        {{"-x"}, true},
        {{"pictures", "more"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments.back() : ""));
        QTemporaryDir folder;
        QTemporaryDir outputs;
        const ToolRun run = RunTool(folder.path(), outputs.path(), c.arguments);

        if (c.refused) {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_NE(run.exitCode, -1) << "the tool did not end by itself";
            EXPECT_NE(run.err.find("Usage: screenshots"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_NE(run.out.find("Usage: screenshots"), std::string::npos) << run.out;
            EXPECT_EQ(run.err, "");
        }
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "made: "
            << QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    }
}

}  // namespace
}  // namespace vellora::screens
