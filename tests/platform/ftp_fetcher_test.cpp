/*
 * Tests the FTP fetcher returned by CurrentFetcher against a local FtpTestServer. A good fetch
 * must offer AUTH before USER, use passive mode only and return the file byte for byte. A fetch
 * must return nothing when the file is too big, cut short, refused after download or unconfirmed.
 * Host names that are not plain names, and control characters in any field, must stop a fetch
 * before a command is sent. Proxies named by the environment are ignored, and a cancel flag set
 * from another thread ends a stalled fetch.
 */
#include "platform/fetcher.h"
#include "support/ftp_test_server.h"
#include "support/hang_bound.h"
#include "support/loopback_proxy.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vellora {
namespace {

using test::FtpTestServer;
using namespace std::chrono_literals;

// Each test stores the file at this path and requests it.
constexpr char kRemote[] = "update/vellora_ver.ini";

// Uses the server's own user and password, so login succeeds unless a test replaces them.
FtpFetchRequest RequestFor(const FtpTestServer& server) {
    FtpFetchRequest request;
    request.host = "127.0.0.1";
    request.port = server.Port();
    request.user = server.options().user.toStdString();
    request.password = server.options().password.toStdString();
    request.remotePath = kRemote;
    return request;
}

// The flag is const and false, so this blocking fetch can never be cancelled.
std::optional<std::string> Fetch(const FtpFetchRequest& request) {
    const std::atomic<bool> notCancelled{false};
    return CurrentFetcher().Fetch(request, notCancelled);
}

TEST(FtpFetch, TakesTheWholeFileOverAPassiveConnectionAfterOfferingTls) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    const QByteArray contents = "[Info]\r\nVersion=2.5\r\n";
    server.Put(kRemote, contents);

    // The CR LF contents are compared exactly, so the transfer must not change line endings.
    EXPECT_EQ(Fetch(RequestFor(server)), contents.toStdString());

    const QStringList commands = server.Commands();
    ASSERT_TRUE(commands.contains("AUTH")) << commands.join(' ').toStdString();
    // A missing USER gives -1 and fails this check, so TLS must be offered before any credentials.
    EXPECT_LT(commands.indexOf("AUTH"), commands.indexOf("USER"));
    EXPECT_TRUE(commands.contains("EPSV") || commands.contains("PASV")) << commands.join(' ').toStdString();
    // PORT and EPRT would have the server connect back; only passive mode is accepted.
    EXPECT_FALSE(commands.contains("PORT") || commands.contains("EPRT"));
    EXPECT_TRUE(commands.contains("RETR"));
}

TEST(FtpFetch, GivesNothingUnlessTheWholeFileArrivesWithinItsLimitAndTheServerSaysSo) {
    using After = FtpTestServer::Options::AfterDownload;
    // 64 KiB is accepted and one byte more is refused, so the limit is inclusive.
    const QByteArray limitSized(64 * 1024, 'x');
    const QByteArray versionFile = "[Info]\nVersion=2.5\n";
    const struct {
        const char* what;
        QByteArray served;  // empty: nothing on the server
        QString password;   // empty: the right one
        int cutAfterBytes;
        After after;
        bool arrives;
    } cases[] = {
        {"exactly the limit", limitSized, {}, -1, After::Confirm, true},
        {"one byte over the limit", limitSized + 'x', {}, -1, After::Confirm, false},
        {"no such file", {}, {}, -1, After::Confirm, false},
        {"login refused", versionFile, QStringLiteral("wrongpassword1"), -1, After::Confirm, false},
        {"data connection dropped halfway", versionFile, {}, 8, After::Confirm, false},
        {"all bytes sent, then the server reports an error", versionFile, {}, -1, After::Refuse, false},
        {"all bytes sent, then the server hangs up unconfirmed", versionFile, {}, -1, After::HangUp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FtpTestServer::Options options;
        options.cutAfterBytes = c.cutAfterBytes;
        options.afterDownload = c.after;
        FtpTestServer server(options);
        ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
        // An empty served value stores nothing, which gives the "no such file" case.
        if (!c.served.isEmpty()) server.Put(kRemote, c.served);
        FtpFetchRequest request = RequestFor(server);
        if (!c.password.isEmpty()) request.password = c.password.toStdString();

        const std::optional<std::string> fetched = Fetch(request);

        EXPECT_EQ(fetched.has_value(), c.arrives);
        // The size is compared only when a file was both expected and returned, so a wrong arrival
        // shows up once, above.
        if (fetched && c.arrives) {
            EXPECT_EQ(fetched->size(), static_cast<std::size_t>(c.served.size()));
        }
    }
}

TEST(FtpFetch, AClosedPortFailsAtOnceNotAfterTheConnectTimeOut) {
    FtpFetchRequest request;
    request.host = "127.0.0.1";
    request.port = test::ClosedLoopbackPort();
    request.remotePath = kRemote;
    QElapsedTimer elapsed;
    elapsed.start();

    EXPECT_FALSE(Fetch(request));
    // A refused connection must fail within five seconds instead of waiting out a connect timeout.
    EXPECT_LT(elapsed.elapsed(), 5000);
}

// The host setting is a name, never a way to another scheme, user or path.
TEST(FtpFetch, AHostThatIsNoHostNameIsNotConnectedTo) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, "[Info]\nVersion=2.5\n");
    for (const char* host : {"127.0.0.1/update", "user@127.0.0.1", "127.0.0.1 ", "127.0.0.1?x"}) {
        FtpFetchRequest request = RequestFor(server);
        request.host = host;
        EXPECT_FALSE(Fetch(request)) << host;
    }
    // The host strings hold '/', '@', a trailing space and '?'. No USER reaches the server, so
    // none of them got as far as a login.
    EXPECT_FALSE(server.Commands().contains("USER"));
}

// A proxy would see the password in clear and could answer in the server's
// stead (a broken one's empty 502 page once replaced a good copy).
TEST(FtpFetch, NeverGoesThroughAProxyTheEnvironmentNames) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    const QByteArray contents = "[Info]\nVersion=2.5\n";
    server.Put(kRemote, contents);
    test::LoopbackProxy proxy;
    ASSERT_TRUE(proxy.Listening());
    FtpFetchRequest request = RequestFor(server);
    // The event loop does not run: a proxy taken would leave the fetch waiting.
    request.totalTimeout = 3s;

    EXPECT_EQ(Fetch(request), contents.toStdString());

    EXPECT_FALSE(proxy.Contacted()) << "the proxy got: " << proxy.Received().toStdString();
    EXPECT_TRUE(server.Commands().contains("RETR"));
}

// A CR LF in the user name once sent a command of its own to the server.
TEST(FtpFetch, ARequestHoldingAControlCharacterConnectsToNoServer) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    server.Put(kRemote, "[Info]\nVersion=2.5\n");
    const struct {
        const char* what;
        void (*spoil)(FtpFetchRequest&);
    } cases[] = {
        {"CR LF in the user", [](FtpFetchRequest& r) { r.user += "\r\nDELE update/vellora_ver.ini"; }},
        {"LF in the password", [](FtpFetchRequest& r) { r.password += "\nNOOP"; }},
        {"NUL in the password", [](FtpFetchRequest& r) { r.password += std::string(1, '\0') + "x"; }},
        {"tab in the user", [](FtpFetchRequest& r) { r.user += '\t'; }},
        {"DEL in the path", [](FtpFetchRequest& r) { r.remotePath += '\x7f'; }},
    };
    for (const auto& c : cases) {
        FtpFetchRequest request = RequestFor(server);
        c.spoil(request);
        EXPECT_FALSE(Fetch(request)) << c.what;
    }
    // No command at all reaches the server, so control characters are rejected before connecting.
    EXPECT_EQ(server.Commands().join(' ').toStdString(), "");

    EXPECT_FALSE(HoldsControlCharacter(""));
    EXPECT_FALSE(HoldsControlCharacter("k042 QWRTZ~"));
    // The bytes above 0x7F in this sequence are not counted; only C0 controls and DEL are.
    EXPECT_FALSE(HoldsControlCharacter("\xD0\x9F"));  // UTF-8 is no control character
}

// A server that takes the connection and then says nothing: only the
// cancel ends the fetch early.
TEST(FtpFetchThreadTest, ACancelEndsAFetchThatWaitsForTheServerPromptly) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    FtpFetchRequest request;
    request.host = "127.0.0.1";
    request.port = silent.serverPort();
    request.remotePath = kRemote;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::optional<std::string> fetched;
    Fetcher& fetcher = CurrentFetcher();
    // The lambda holds references to locals, which stay alive because the worker is joined before
    // they go out of scope. After join, reading fetched is ordered after the worker's write.
    std::thread worker([&] {
        fetched = fetcher.Fetch(request, cancelled);
        done = true;
    });
    // Connected: from here on the fetch waits for the greeting.
    const bool connected = silent.waitForNewConnection(kHangBoundMs);
    EXPECT_TRUE(connected) << "the fetch never connected";
    // Still running after the connection, so the fetch is waiting for the server's greeting.
    EXPECT_FALSE(done.load());

    // Well within the time the server is given to greet.
    QElapsedTimer elapsed;
    elapsed.start();
    // Cancelling must end the wait for the greeting within five seconds of being set, and the
    // fetch must return nothing.
    cancelled = true;
    worker.join();
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_FALSE(fetched);
}

}  // namespace
}  // namespace vellora
