#include "platform/fetcher.h"
#include "support/ftp_test_server.h"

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

constexpr char kRemote[] = "update/vellora_ver.ini";

FtpFetchRequest RequestFor(const FtpTestServer& server) {
    FtpFetchRequest request;
    request.host = "127.0.0.1";
    request.port = server.Port();
    request.user = server.options().user.toStdString();
    request.password = server.options().password.toStdString();
    request.remotePath = kRemote;
    return request;
}

std::optional<std::string> Fetch(const FtpFetchRequest& request) {
    const std::atomic<bool> notCancelled{false};
    return CurrentFetcher().Fetch(request, notCancelled);
}

TEST(FtpFetch, TakesTheWholeFileOverAPassiveConnectionAfterOfferingTls) {
    FtpTestServer server;
    ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
    const QByteArray contents = "[Info]\r\nVersion=2.5\r\n";
    server.Put(kRemote, contents);

    EXPECT_EQ(Fetch(RequestFor(server)), contents.toStdString());

    const QStringList commands = server.Commands();
    ASSERT_TRUE(commands.contains("AUTH")) << commands.join(' ').toStdString();
    EXPECT_LT(commands.indexOf("AUTH"), commands.indexOf("USER"));
    EXPECT_TRUE(commands.contains("EPSV") || commands.contains("PASV")) << commands.join(' ').toStdString();
    EXPECT_FALSE(commands.contains("PORT") || commands.contains("EPRT"));
    EXPECT_TRUE(commands.contains("RETR"));
}

TEST(FtpFetch, GivesNothingUnlessTheWholeFileArrivesWithinItsLimit) {
    const QByteArray limitSized(64 * 1024, 'x');
    const struct {
        const char* what;
        QByteArray served;  // empty: nothing on the server
        QString password;   // empty: the right one
        int cutAfterBytes;
        bool arrives;
    } cases[] = {
        {"exactly the limit", limitSized, {}, -1, true},
        {"one byte over the limit", limitSized + 'x', {}, -1, false},
        {"no such file", {}, {}, -1, false},
        {"login refused", "[Info]\nVersion=2.5\n", QStringLiteral("wrongpassword1"), -1, false},
        {"data connection dropped halfway", "[Info]\nVersion=2.5\n", {}, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FtpTestServer::Options options;
        options.cutAfterBytes = c.cutAfterBytes;
        FtpTestServer server(options);
        ASSERT_TRUE(server.Listening()) << server.Failure().toStdString();
        if (!c.served.isEmpty()) server.Put(kRemote, c.served);
        FtpFetchRequest request = RequestFor(server);
        if (!c.password.isEmpty()) request.password = c.password.toStdString();

        const std::optional<std::string> fetched = Fetch(request);

        EXPECT_EQ(fetched.has_value(), c.arrives);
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
    EXPECT_FALSE(server.Commands().contains("USER"));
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
    std::thread worker([&] {
        fetched = fetcher.Fetch(request, cancelled);
        done = true;
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(done.load());

    QElapsedTimer elapsed;
    elapsed.start();
    cancelled = true;
    worker.join();
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_FALSE(fetched);
}

}  // namespace
}  // namespace vellora
