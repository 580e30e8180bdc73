#include "mainwindow/startup_fixture.h"

#include "liveview/poll_thread.h"
#include "mainwindow/version_check.h"
#include "platform/fetcher.h"
#include "platform/widgets/control.h"
#include "support/ftp_test_server.h"
#include "support/hang_bound.h"
#include "support/loopback_proxy.h"
#include "support/mouse_input.h"
#include "support/recording_link_opener.h"
#include "support/scoped_environment.h"
#include "support/stand_ins.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace vellora::startup_test {
namespace {

using test::FtpTestServer;

constexpr char kManualSearchInEnglish[] = "[General]\nLanguage=0\n[Форма]\nТип=0\n[Поиск]\nТип=1\n";
// The path the fetch request must name; the FTP test server serves the version file under it.
constexpr char kRemote[] = "update/vellora_ver.ini";

// Base fixture: before each test the update variables are cleared, so each test sets only the ones
// it needs through environment.
class VersionCheckTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Cleared so that values inherited from the shell that runs the tests cannot point a check
        // at a real server.
        for (const char* name :
             {kUpdateHostVariable, kUpdateUserVariable, kUpdatePasswordVariable, kDownloadPageVariable}) {
            environment.Unset(name);
        }
    }

    // The copy lies in the fixture's folder_ under kVersionCopyName, where the tests read and
    // write it directly.
    QString CopyPath() const { return folder_.filePath(QString::fromLatin1(kVersionCopyName)); }

    void PutCopy(const QByteArray& contents) const {
        QFile file(CopyPath());
        // An ASSERT in a void helper only returns from the helper; the calling test carries on
        // after the failure is recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Nothing when there is no copy.
    std::optional<QByteArray> Copy() const {
        QFile file(CopyPath());
        // A path that cannot be opened reads as no copy, so a missing file compares equal to the
        // case tables' std::nullopt.
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

    void UseServer(const FtpTestServer& server) {
        // Host and port go in one value, in the "host:port" form that ParseUpdateHost splits.
        environment.Set(kUpdateHostVariable, server.HostAndPort());
        environment.Set(kUpdateUserVariable, server.options().user);
        environment.Set(kUpdatePasswordVariable, server.options().password);
    }

    // Panel 4 of the status bar carries the check's result, which is one of the txtNewVersion or
    // txtLatestVersion texts.
    QString Panel4() const { return form->StatusBar1->panelText(4); }

    // A start that goes on to the manual search screen, in English, until
    // the check has shown its result.
    TfrmMain& StartAndAwaitTheCheck() {
        PutSettings(kManualSearchInEnglish);
        Start();
        // Start can return while the fetch is still running, so this polls until the result is
        // shown. EXPECT rather than ASSERT lets the caller's own checks still run and report.
        EXPECT_TRUE(WaitUntil([] { return !VersionCheckPending(); })) << "the check never showed a result";
        return *form;
    }

    test::ScopedEnvironment environment;
};

// --- What the check shows, with a real server or none ---

enum class Server { None, Serving, CutsTheTransfer, LeavesTheTransferUnconfirmed, ClosedPort };

// One row of the check table. copyAfter is what the copy must hold after the check, and nullopt
// there means no file.
struct CheckCase {
    const char* what;
    Server server;
    // Left empty in the rows that start no server.
    QByteArray served;                  // the file on the server
    std::optional<QByteArray> copy;     // the copy an earlier run left
    bool announced;                     // a newer version is announced
    std::optional<QByteArray> copyAfter;
};

// gtest prints a parameter through PrintTo, and printing only the label keeps the served bytes out
// of failure output.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.what; }

class VersionCheckThreadTest : public VersionCheckTest, public ::testing::WithParamInterface<CheckCase> {};

// Builds a version file with CR LF line ends; for example, VersionFile("2.5") gives
// "[Info]\r\nVersion=2.5\r\n".
QByteArray VersionFile(const char* version) { return QByteArray("[Info]\r\nVersion=") + version + "\r\n"; }

TEST_P(VersionCheckThreadTest, ShowsWhatTheServerOrTheCopySays) {
    const CheckCase& c = GetParam();
    FtpTestServer::Options options;
    // The server drops the transfer after 8 bytes, so only part of the file arrives; the table
    // expects the earlier copy to stay.
    if (c.server == Server::CutsTheTransfer) options.cutAfterBytes = 8;
    // The server sends the whole file but does not confirm the transfer afterwards, and an
    // unconfirmed download must not replace the copy.
    if (c.server == Server::LeavesTheTransferUnconfirmed) {
        options.afterDownload = FtpTestServer::Options::AfterDownload::Refuse;
    }
    std::optional<FtpTestServer> server;
    // None and ClosedPort start no server. ClosedPort points the host at a loopback port where
    // nothing listens, so the connection is refused.
    if (c.server != Server::None && c.server != Server::ClosedPort) {
        server.emplace(options);
        ASSERT_TRUE(server->Listening()) << server->Failure().toStdString();
        server->Put(kRemote, c.served);
        UseServer(*server);
    }
    if (c.server == Server::ClosedPort) {
        environment.Set(kUpdateHostVariable, QStringLiteral("127.0.0.1:%1").arg(test::ClosedLoopbackPort()));
    }
    if (c.copy) PutCopy(*c.copy);

    TfrmMain& form = StartAndAwaitTheCheck();

    // The panel text, the flag and the hand cursor must agree on whether a newer version was
    // announced.
    EXPECT_EQ(Panel4(), UiTexts()[c.announced ? UiText::txtNewVersion : UiText::txtLatestVersion]);
    EXPECT_EQ(NewVersionAvailable, c.announced ? 1 : 0);
    EXPECT_EQ(form.StatusBar1->cursor().shape() == Qt::PointingHandCursor, c.announced);
    EXPECT_EQ(Copy(), c.copyAfter);
    // No case shows a message box, not even a refused connection or a broken transfer.
    EXPECT_TRUE(messages.Messages().isEmpty());
    // The steps after the check ran.
    EXPECT_TRUE(IsVisibleFlag(form.Image2));
}

// A valid version line followed by 65536 bytes of ';'. The whole file is larger than the 64 * 1024
// maxBytes a request carries, so it is neither announced nor kept, though its version would be
// newer.
const QByteArray kOversized = VersionFile("2.5") + QByteArray(64 * 1024, ';');

// Each case's label becomes its test name, so labels must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, VersionCheckThreadTest,
    ::testing::Values(
        CheckCase{"NewerVersionOnTheServerIsAnnouncedAndKept", Server::Serving, VersionFile("2.5"), std::nullopt, true,
                  VersionFile("2.5")},
        CheckCase{"DecimalCommaIsRead", Server::Serving, VersionFile("2,5"), std::nullopt, true, VersionFile("2,5")},
        CheckCase{"SameVersionIsNotNewerAndReplacesAnEarlierCopy", Server::Serving, VersionFile("2.4"),
                  VersionFile("2.5"), false, VersionFile("2.4")},
        CheckCase{"WithoutAHostTheEarlierCopyDecides", Server::None, {}, VersionFile("2.5"), true, VersionFile("2.5")},
        CheckCase{"WithoutAHostOrACopyNothingIsNewer", Server::None, {}, std::nullopt, false, std::nullopt},
        CheckCase{"RefusedConnectionKeepsTheEarlierCopy", Server::ClosedPort, {}, VersionFile("2.5"), true,
                  VersionFile("2.5")},
        CheckCase{"BrokenTransferKeepsTheEarlierCopy", Server::CutsTheTransfer, VersionFile("2.4"),
                  VersionFile("2.5"), true, VersionFile("2.5")},
        CheckCase{"TransferTheServerDidNotConfirmKeepsTheEarlierCopy", Server::LeavesTheTransferUnconfirmed,
                  VersionFile("2.4"), VersionFile("2.5"), true, VersionFile("2.5")},
        CheckCase{"OversizedFileIsNotTaken", Server::Serving, kOversized, std::nullopt, false, std::nullopt}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.what); });

// Any text that does not read as a version gives 2.0. That covers no file, an empty file, another
// section or key, trailing text, or a value beyond float range. Section and key match regardless
// of case, and spaces around '=' are allowed. 3.4e38 still fits a float, while 1e39 does not.
TEST(VersionCopy, ReadsTheVersionAsA32BitFloatWithDotOrComma) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vellora_ver.ini"));
    const struct {
        const char* contents;  // nullptr: no file
        float version;
    } cases[] = {
        {"[Info]\nVersion=2.5\n", 2.5f},
        {"[Info]\nVersion=2,5\n", 2.5f},
        {"[info]\r\nversion = 3\r\n", 3.0f},
        {"[Info]\nVersion=2.40000001\n", 2.4f},  // the same 32-bit float: not newer
        {"[Info]\nVersion=2.5 beta\n", 2.0f},
        {"[Info]\nVersion=1e39\n", 2.0f},  // beyond a float: no version
        {"[Info]\nVersion=-1e39\n", 2.0f},
        {"[Info]\nVersion=3.4e38\n", 3.4e38f},
        {"[Info]\nVersion=\n", 2.0f},
        {"[Info]\nRelease=2.5\n", 2.0f},
        {"[Other]\nVersion=2.5\n", 2.0f},
        {"", 2.0f},
        {nullptr, 2.0f},
    };
    for (const auto& c : cases) {
        // Removed first so that the no-file case finds no file, rather than the one the previous
        // case wrote.
        QFile::remove(path);
        if (c.contents) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        // VersionOfCopy takes the path in the file system's 8-bit encoding.
        EXPECT_EQ(VersionOfCopy(QFile::encodeName(path)), c.version) << (c.contents ? c.contents : "no file");
    }
    // 2.40000001 rounds to the same 32-bit float as 2.4, and 2.4 is not above ProgramVersion, so
    // that served file would not be announced.
    EXPECT_FALSE(2.4f > ProgramVersion);
}

// A port must be decimal digits only, within 1 to 65535. An empty host, an empty port or text
// after the port gives nothing, and with no colon the port is 21.
TEST(UpdateHost, TakesAPortAfterAColonAnd21Otherwise) {
    const struct {
        const char* text;
        std::optional<std::pair<const char*, int>> parsed;
    } cases[] = {
        {"update.example.org", std::pair{"update.example.org", 21}},
        {"127.0.0.1:2121", std::pair{"127.0.0.1", 2121}},
        {"host:65535", std::pair{"host", 65535}},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:", std::nullopt},
        {"host:21x", std::nullopt},
        {"host:-21", std::nullopt},
        {":21", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<HostAndPort> parsed = ParseUpdateHost(c.text);
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->host, c.parsed->first) << c.text;
        EXPECT_EQ(parsed->port, c.parsed->second) << c.text;
    }
}

// What stands in place of the copy is never opened so that the start could
// block, nor read without bound: all but a file reads as no copy.
TEST_F(VersionCheckTest, OnlyARegularCopyOrALinkToOneOfAtMost64MiBIsRead) {
    PutSettings(kManualSearchInEnglish);
    for (const test::StandInCase& c : test::kStandIns) {
        SCOPED_TRACE(c.what);
        test::RemoveStandIn(CopyPath());
        test::PutStandIn(CopyPath(), c.standIn, VersionFile("2.5"));

        ::testing::internal::CaptureStderr();
        {
            test::HangGuard guard(10);
            Start();
        }
        const QString told = QString::fromStdString(::testing::internal::GetCapturedStderr());

        EXPECT_EQ(Panel4(), UiTexts()[c.read ? UiText::txtNewVersion : UiText::txtLatestVersion]);
        const QString line = CopyPath() + " is read as a missing file: ";
        EXPECT_EQ(told.count(line), c.read ? 0 : 1) << told.toStdString();
    }
    test::RemoveStandIn(CopyPath());
}

// --- The fetch off the main thread ---

// Holds every fetch until the test lets it go, or until it is cancelled.
// A test that ends early (a failed assertion) goes before the fixture's shut
// down, with the fetch thread still inside Fetch or about to call it: going,
// the fetcher ends the check as the shutdown does, so that the thread never
// touches a fetcher that is gone, and lets out empty-handed any other caller.
class GatedFetcher final : public Fetcher {
public:
    // Installs itself as the program's fetcher and keeps the one it replaced to restore in the
    // destructor. Two instances must therefore go in the reverse order of their creation.
    GatedFetcher() : previous_(SetFetcher(this)) {}
    // The order matters. The check is ended as shutdown ends it, then closing_ lets out any
    // waiting caller. The wait for inside_ to reach zero keeps this object alive until the last
    // Fetch has returned, and only then is the earlier fetcher restored.
    ~GatedFetcher() override {
        AbandonVersionCheck();
        {
            std::unique_lock lock(mutex_);
            closing_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return inside_ == 0; });
        }
        SetFetcher(previous_);
    }
    GatedFetcher(const GatedFetcher&) = delete;
    GatedFetcher& operator=(const GatedFetcher&) = delete;

    // Counts the caller in inside_ and records its request, then waits until Release opens the
    // gate, the destructor closes it, or the caller cancels. Once the gate is open, every later
    // call returns at once with the same reply.
    std::optional<std::string> Fetch(const FtpFetchRequest& request, const std::atomic<bool>& cancelled) override {
        std::unique_lock lock(mutex_);
        ++inside_;
        requests.push_back(request);
        // The cancel is a flag of the caller's, set without this mutex: it is
        // looked at again after a short wait.
        while (!open_ && !closing_ && !cancelled.load()) changed_.wait_for(lock, std::chrono::milliseconds(5));
        std::optional<std::string> result;
        // Cancellation is checked before closing_, so a fetch cancelled while the destructor waits
        // still sets sawCancel; either way it returns nothing.
        if (cancelled.load()) {
            sawCancel = true;
        } else if (!closing_) {
            result = reply;
        }
        --inside_;
        // Wakes the destructor, which waits for inside_ to drop to zero.
        changed_.notify_all();
        return result;
    }

    // The reply is stored before open_ is set, both under the mutex, so no waiting Fetch can see
    // the gate open with the reply that was there before.
    void Release(const QByteArray& bytes) {
        std::lock_guard lock(mutex_);
        reply = bytes.toStdString();
        open_ = true;
        changed_.notify_all();
    }

    std::size_t Requests() {
        std::lock_guard lock(mutex_);
        return requests.size();
    }

    // Fetch appends to this under mutex_, and Requests() reads its size under the same lock.
    std::vector<FtpFetchRequest> requests;
    // Atomic because the fetch thread sets it while the test thread reads it.
    std::atomic<bool> sawCancel{false};

private:
    Fetcher* previous_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Set by Release; after that no Fetch waits.
    bool open_ = false;
    // Set by the destructor; a Fetch that was not cancelled then returns nothing instead of the
    // reply.
    bool closing_ = false;
    int inside_ = 0;  // fetch threads inside Fetch
    std::string reply;
};

// The tests whose fetch runs on its thread.
using VersionFetchThreadTest = VersionCheckTest;

// A user and password are set but no host, so the fetcher must never be called and the panel comes
// from the copy during Start.
TEST_F(VersionCheckTest, WithoutAHostNothingIsFetchedAndTheCopyIsReadAtOnce) {
    GatedFetcher fetcher;
    environment.Set(kUpdateUserVariable, QStringLiteral("k042"));
    environment.Set(kUpdatePasswordVariable, QStringLiteral("QWRTZPhjkmns73"));
    PutCopy(VersionFile("2.5"));
    PutSettings(kManualSearchInEnglish);

    Start();

    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtNewVersion]);
    EXPECT_EQ(fetcher.Requests(), 0u);
}

// With a host set, Start returns while the fetch is still held. The request must carry the parsed
// host and port, the credentials, the remote path and the time and size limits.
TEST_F(VersionFetchThreadTest, TheWindowIsReadyBeforeTheFetchEnds) {
    GatedFetcher fetcher;
    environment.Set(kUpdateHostVariable, QStringLiteral("updates.example.org:2121"));
    environment.Set(kUpdateUserVariable, QStringLiteral("k042"));
    environment.Set(kUpdatePasswordVariable, QStringLiteral("QWRTZPhjkmns73"));
    PutSettings(kManualSearchInEnglish);

    TfrmMain& form = Start();

    EXPECT_TRUE(VersionCheckPending());
    // No copy says otherwise until the fetched file comes.
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtLatestVersion]);
    EXPECT_EQ(NewVersionAvailable, 0);
    EXPECT_TRUE(IsVisibleFlag(form.Image2));  // the steps after the check ran
    // The fetch thread may not have called Fetch yet when Start returns, so the test waits for the
    // request to be counted.
    ASSERT_TRUE(WaitUntil([&] { return fetcher.Requests() == 1; }));
    const FtpFetchRequest& request = fetcher.requests.front();
    EXPECT_EQ(request.host, "updates.example.org");
    EXPECT_EQ(request.port, 2121);
    EXPECT_EQ(request.user, "k042");
    EXPECT_EQ(request.password, "QWRTZPhjkmns73");
    EXPECT_EQ(request.remotePath, kRemote);
    EXPECT_EQ(request.connectTimeout, std::chrono::seconds(10));
    EXPECT_EQ(request.totalTimeout, std::chrono::seconds(20));
    EXPECT_EQ(request.maxBytes, 64u * 1024u);

    fetcher.Release(VersionFile("2.5"));

    EXPECT_TRUE(WaitUntil([] { return !VersionCheckPending(); }));
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtNewVersion]);
    EXPECT_EQ(NewVersionAvailable, 1);
    // The fetched file becomes the copy once its version has been shown.
    EXPECT_EQ(Copy(), VersionFile("2.5"));
}

// A real socket that accepts the connection and never sends a greeting leaves the real fetcher
// waiting inside its connect phase.
TEST_F(VersionFetchThreadTest, ClosingTheWindowDuringAFetchEndsItAndShowsNothing) {
    // A server that takes the connection and never greets.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    environment.Set(kUpdateHostVariable, QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    PutSettings(kManualSearchInEnglish);
    TfrmMain& form = Start();
    form.show();
    ASSERT_TRUE(silent.waitForNewConnection(kHangBoundMs)) << "the fetch never connected";
    ASSERT_TRUE(VersionCheckPending());

    // Not the ten seconds the server is given to greet.
    QElapsedTimer closing;
    closing.start();
    form.close();
    EXPECT_LT(closing.elapsed(), 5000);

    // Anything the cancelled fetch queued for the main thread is delivered here, and it must
    // change neither the panel, the flag nor the copy.
    QCoreApplication::processEvents();
    EXPECT_FALSE(VersionCheckPending());
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtLatestVersion]);
    EXPECT_EQ(NewVersionAvailable, 0);
    EXPECT_EQ(Copy(), std::nullopt);
}

// ShutDown must cancel the fetch that is still held. A reply released afterwards, plus a pass of
// the event loop, must still leave NewVersionAvailable at 0.
TEST_F(VersionFetchThreadTest, ShutDownCancelsAFetchStillRunning) {
    GatedFetcher fetcher;
    environment.Set(kUpdateHostVariable, QStringLiteral("updates.example.org"));
    PutSettings(kManualSearchInEnglish);
    Start();
    ASSERT_TRUE(WaitUntil([&] { return fetcher.Requests() == 1; }));

    ShutDown();

    EXPECT_TRUE(fetcher.sawCancel.load());
    EXPECT_FALSE(VersionCheckPending());
    fetcher.Release(VersionFile("2.5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(NewVersionAvailable, 0);
}

// The copy's 2.5 is shown during Start. The fetched 2.4 then overrides it: panel, flag and cursor
// all step back, and 2.4 becomes the copy.
TEST_F(VersionFetchThreadTest, TheCopysAnswerShowsAtOnceAndTheFetchedOneWhenItComes) {
    GatedFetcher fetcher;
    environment.Set(kUpdateHostVariable, QStringLiteral("updates.example.org"));
    PutCopy(VersionFile("2.5"));
    PutSettings(kManualSearchInEnglish);

    TfrmMain& form = Start();

    EXPECT_TRUE(VersionCheckPending());
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtNewVersion]);
    EXPECT_EQ(NewVersionAvailable, 1);
    EXPECT_EQ(form.StatusBar1->cursor().shape(), Qt::PointingHandCursor);

    fetcher.Release(VersionFile("2.4"));

    ASSERT_TRUE(WaitUntil([] { return !VersionCheckPending(); }));
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtLatestVersion]);
    EXPECT_EQ(NewVersionAvailable, 0);
    EXPECT_NE(form.StatusBar1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Copy(), VersionFile("2.4"));
}

// The fetched file replaces a copy of its own, never what a link leads to nor
// anything else that stands there; what it says is shown all the same.
TEST_F(VersionFetchThreadTest, TheCopyIsReplacedOnlyWhereItIsARegularFile) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, VersionFile("2.5"));
    // The file the link case points to. If it exists after the check, its content must be
    // unchanged.
    const QString elsewhere = folder_.filePath(QStringLiteral("elsewhere.ini"));
    const struct {
        const char* what;
        std::function<void(const QString& at)> make;
        bool replaced;
    } cases[] = {
        {"writable file", [&](const QString&) { PutCopy(VersionFile("2.4")); }, true},
        {"link to another file",
         [&](const QString& at) {
             QFile file(elsewhere);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(VersionFile("2.4"));
             file.close();
             ASSERT_TRUE(QFile::link(elsewhere, at));
         },
         false},
        {"file without a write bit",
         [&](const QString& at) {
             PutCopy(VersionFile("2.4"));
             // Owner-read only, so the file cannot be written where it stands; the check must
             // leave it and its permissions alone.
             ASSERT_TRUE(QFile::setPermissions(at, QFile::ReadOwner));
         },
         false},
        {"FIFO", [](const QString& at) { test::PutStandIn(at, test::StandIn::Fifo, {}); }, false},
        {"folder", [](const QString& at) { test::PutStandIn(at, test::StandIn::Folder, {}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RemoveStandIn(CopyPath());
        QFile::remove(elsewhere);
        c.make(CopyPath());
        // Taken before the start so that the entry's type and permissions can be compared
        // afterwards.
        const QFileInfo before(CopyPath());
        UseServer(server);  // each start takes the password out of the environment

        {
            // Bounds the start and the check together, since a FIFO at the copy's path could
            // otherwise block them.
            test::HangGuard guard(20);
            StartAndAwaitTheCheck();
        }

        // In every case the fetched 2.5 is shown, whether or not it could be stored.
        EXPECT_EQ(Panel4(), UiTexts()[UiText::txtNewVersion]);
        const QFileInfo after(CopyPath());
        if (c.replaced) {
            EXPECT_EQ(Copy(), VersionFile("2.5"));
            continue;
        }
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.permissions(), before.permissions());
        if (QFileInfo::exists(elsewhere)) {
            QFile file(elsewhere);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), VersionFile("2.4"));
        }
        // No temporary entry matching *.tmp-* may be left behind. QDir::System makes FIFOs and
        // other special entries appear in the listing too.
        EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.tmp-*")}, QDir::AllEntries | QDir::System),
                  QStringList{});
    }
    test::RemoveStandIn(CopyPath());
}

// A broken proxy's empty 502 page once replaced a good copy; a proxy would
// also see the password in clear.
TEST_F(VersionFetchThreadTest, NoProxyIsUsedWhateverTheEnvironmentSays) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, VersionFile("2.6"));
    UseServer(server);
    PutCopy(VersionFile("2.5"));
    test::LoopbackProxy proxy;
    ASSERT_TRUE(proxy.Listening());

    StartAndAwaitTheCheck();

    // The copy turning into 2.6 shows the server was reached directly, and the untouched proxy
    // shows nothing went through it.
    EXPECT_FALSE(proxy.Contacted()) << "the proxy got: " << proxy.Received().toStdString();
    EXPECT_EQ(Copy(), VersionFile("2.6"));
    EXPECT_EQ(Panel4(), UiTexts()[UiText::txtNewVersion]);
}

// A CR LF in the user name once sent a command of its own to the server.
TEST_F(VersionFetchThreadTest, ASettingHoldingAControlCharacterMeansNoConnection) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, VersionFile("2.5"));
    const struct {
        const char* variable;
        QString value;
    } cases[] = {
        {kUpdateUserVariable, server.options().user + "\r\nDELE update/vellora_ver.ini"},
        {kUpdatePasswordVariable, server.options().password + "\nNOOP"},
        {kUpdateHostVariable, "127.0.0.1\x01:" + QString::number(server.Port())},
    };
    // The copy holds 2.4, so a connection that still fetched 2.5 would show up in the copy.
    PutCopy(VersionFile("2.4"));
    PutSettings(kManualSearchInEnglish);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        UseServer(server);  // each start takes the password out of the environment
        environment.Set(c.variable, c.value);

        ::testing::internal::CaptureStderr();
        Start();
        const std::string told = ::testing::internal::GetCapturedStderr();

        EXPECT_FALSE(VersionCheckPending());
        EXPECT_NE(told.find(std::string(c.variable) + " holds a control character: the version check connects to "
                                                      "no server.\n"),
                  std::string::npos)
            << told;
        // The message names only the variable; the password must not appear in it, not even when
        // the password is the variable at fault.
        EXPECT_EQ(told.find(server.options().password.toStdString()), std::string::npos);
        EXPECT_EQ(Panel4(), UiTexts()[UiText::txtLatestVersion]);
    }
    // The server must have received no command at all, not even a login, in any of the three
    // cases.
    EXPECT_EQ(server.Commands().join(' ').toStdString(), "");
    EXPECT_EQ(Copy(), VersionFile("2.4"));
}

// The password goes to the server; no program started from here (the
// desktop's link opener, the browser) inherits it.
TEST_F(VersionFetchThreadTest, ThePasswordLeavesTheEnvironmentAtTheStart) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, VersionFile("2.5"));
    UseServer(server);
    const QByteArray password = server.options().password.toUtf8();

    StartAndAwaitTheCheck();

    EXPECT_EQ(Copy(), VersionFile("2.5")) << "the login took the password";
    EXPECT_FALSE(qEnvironmentVariableIsSet(kUpdatePasswordVariable));
    QProcess started;
    // /usr/bin/env prints the environment that a child of this process inherits.
    started.start(QStringLiteral("/usr/bin/env"), {});
    ASSERT_TRUE(started.waitForFinished(kHangBoundMs));
    const QByteArray inherited = started.readAllStandardOutput();
    EXPECT_TRUE(inherited.contains(kUpdateHostVariable)) << "a started program sees the rest of the environment";
    EXPECT_FALSE(inherited.contains(password));
    EXPECT_FALSE(inherited.contains(kUpdatePasswordVariable));
    // The password is still handed on to a new instance of the program, just not through the
    // environment.
    EXPECT_EQ(HandedOnToNewInstance().value(QString::fromLatin1(kUpdatePasswordVariable)).toUtf8(), password);
}

// Collects what Qt's message functions write.
QStringList* qtMessages = nullptr;
// Appends to the list only while qtMessages points to one; once the pointer is cleared, any later
// message is dropped.
void CollectQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (qtMessages) qtMessages->append(text);
}

// Everything produced by a whole start and shutdown is searched for the password. That means
// stdout, stderr, Qt's message log, message boxes, and every file under the test folder, hidden or
// nested ones included.
TEST_F(VersionFetchThreadTest, ThePasswordAppearsInNoOutputMessageOrFile) {
    FtpTestServer::Options options;
    options.password = QStringLiteral("XJQKVWmnbvcz58");
    FtpTestServer server(options);
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, VersionFile("2.5"));
    UseServer(server);
    QStringList logged;
    qtMessages = &logged;
    const QtMessageHandler previousHandler = qInstallMessageHandler(CollectQtMessage);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();

    StartAndAwaitTheCheck();
    ShutDown();

    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The handler is restored and the pointer cleared before any check, so nothing after the
    // capture is collected.
    qInstallMessageHandler(previousHandler);
    qtMessages = nullptr;

    ASSERT_EQ(Copy(), VersionFile("2.5"));  // the login took the password
    const QString password = options.password;
    EXPECT_EQ(out.find(password.toStdString()), std::string::npos);
    EXPECT_EQ(err.find(password.toStdString()), std::string::npos);
    EXPECT_FALSE(logged.join('\n').contains(password));
    EXPECT_FALSE(messages.Messages().join('\n').contains(password));
    QDirIterator files(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << file.fileName().toStdString();
    }
}

// --- The download link and the end of the program ---

class DownloadLinkTest : public VersionCheckTest {
protected:
    // Each test starts with the download page set to kDownloadPage. The RecordingLinkOpener
    // records each page the program asks to open and answers as desktopTakesIt says.
    void SetUp() override {
        VersionCheckTest::SetUp();
        environment.Set(kDownloadPageVariable, QString::fromLatin1(kDownloadPage));
    }

    // No host is set, so the copy alone decides and the result is known as soon as Start returns.
    TfrmMain& StartWithCopy(const char* version) {
        PutCopy(VersionFile(version));
        PutSettings(kManualSearchInEnglish);
        return Start();
    }

    static constexpr char kDownloadPage[] = "https://downloads.example.org/vellora";
    RecordingLinkOpener opener;
};

// With a newer version, a click opens the page and arms TimerUpgrade, whose timeout ends the event
// loop without the close handler running.
TEST_F(DownloadLinkTest, AClickOpensTheDownloadPageAndEndsTheProgramWithoutTheCloseHandler) {
    TfrmMain& form = StartWithCopy("2.5");
    form.show();
    // A short end, so that the test need not wait the three seconds.
    form.TimerUpgrade->setInterval(5);

    test::ClickOn(form.StatusBar1);

    EXPECT_TRUE(RunEventLoopUntilExit());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(QString::fromLatin1(kDownloadPage)));
    // The close handler would have closed the window and let go of the poll thread.
    EXPECT_TRUE(form.isVisible());
    // The poll thread is still set, which shows the close handler did not run.
    EXPECT_NE(PollThread, nullptr);
}

TEST_F(DownloadLinkTest, ASecondClickOpensThePageAgainWithoutPuttingOffTheEnd) {
    TfrmMain& form = StartWithCopy("2.5");
    // Short enough for Qt to keep the timer to the millisecond.
    form.TimerUpgrade->setInterval(20);
    test::ClickOn(form.StatusBar1);
    // The end falls due; the event loop does not run meanwhile.
    ASSERT_TRUE(WaitUntil([&] { return form.TimerUpgrade->remainingMs() <= 0; }, WhileWaiting::ServeNothing))
        << "the end never fell due";
    // The timer is still running with nothing left, so its timeout is due but has not yet been
    // delivered.
    ASSERT_EQ(form.TimerUpgrade->remainingMs(), 0);

    // A second click while the end is due must open the page again and leave the timer as it
    // stands.
    test::ClickOn(form.StatusBar1);

    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(form.TimerUpgrade->isRunning());
    // A restart would have given it its 20 ms again.
    EXPECT_EQ(form.TimerUpgrade->remainingMs(), 0);
}

// With the copy at 2.4 nothing is announced, so the click opens nothing, arms no timer and shows
// no hand cursor.
TEST_F(DownloadLinkTest, WithoutANewerVersionAClickDoesNothing) {
    TfrmMain& form = StartWithCopy("2.4");
    test::ClickOn(form.StatusBar1);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_FALSE(form.TimerUpgrade->enabled());
    EXPECT_NE(form.StatusBar1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DownloadLinkTest, ADownloadPageThatIsNoWebPageIsNeverOpened) {
    // A file address, a mailto address and a bare path are all refused; the opener is never asked
    // to open any of them.
    for (const char* page : {"file:///usr/bin/xterm", "mailto:info@example.org", "/usr/bin/xterm"}) {
        environment.Set(kDownloadPageVariable, QString::fromLatin1(page));
        TfrmMain& form = StartWithCopy("2.5");
        test::ClickOn(form.StatusBar1);
        EXPECT_TRUE(opener.opened.empty()) << page;
    }
}

// The program ends so that the user can install what the page offers; with
// no page in front of the user it goes on.
TEST_F(DownloadLinkTest, WhenNoPageReachedTheDesktopTheProgramGoesOn) {
    const struct {
        const char* what;
        const char* page;  // nullptr: not set
        bool desktopTakesIt;
    } cases[] = {
        {"no page set", nullptr, true},
        {"no web page", "file:///usr/bin/xterm", true},
        {"the desktop did not take it", kDownloadPage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.page) {
            environment.Set(kDownloadPageVariable, QString::fromLatin1(c.page));
        } else {
            environment.Unset(kDownloadPageVariable);
        }
        // When false, the opener reports that no page was opened, as a desktop that cannot take
        // the link would.
        opener.desktopTakesIt = c.desktopTakesIt;
        TfrmMain& form = StartWithCopy("2.5");

        ::testing::internal::CaptureStderr();
        test::ClickOn(form.StatusBar1);
        const std::string told = ::testing::internal::GetCapturedStderr();

        // In each case TimerUpgrade stays off, so the program keeps running, and exactly one line
        // on stderr says why.
        EXPECT_FALSE(form.TimerUpgrade->enabled());
        EXPECT_EQ(told,
                  "The download page was not opened (VELLORA_DOWNLOAD_PAGE must hold an http or https address the "
                  "desktop opens); the program goes on.\n");
    }
}

}  // namespace
}  // namespace vellora::startup_test
