#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace vellora::test {

// A real FTP server on the loopback: Debian's python3 with pyftpdlib running
// tests/support/ftp_server.py on a port the system picks, serving a folder of
// its own to one user. It ends with the object, and by itself a minute after
// it started whatever happens to the test.
class FtpTestServer {
public:
    struct Options {
        QString user = QStringLiteral("k042");
        QString password = QStringLiteral("QWRTZPhjkmns73");
        // Drops every download's data connection after this many bytes.
        int cutAfterBytes = -1;
        // What follows a download whose bytes all went out.
        enum class AfterDownload { Confirm, Refuse, HangUp } afterDownload = AfterDownload::Confirm;
    };

    FtpTestServer();
    explicit FtpTestServer(const Options& options);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Whether it listens; when not, Failure() says why.
    bool Listening() const { return port_ != 0; }
    const QString& Failure() const { return failure_; }
    std::uint16_t Port() const { return port_; }
    // "127.0.0.1:port", as the update host setting takes it.
    QString HostAndPort() const;
    const Options& options() const { return options_; }

    // Puts a file (path relative to the login folder) on the server.
    void Put(const QString& path, const QByteArray& bytes) const;

    // The names of the commands the server received so far, in order.
    QStringList Commands() const;

private:
    QByteArray Output() const;

    Options options_;
    QTemporaryDir root_;
    QTemporaryDir log_;
    QProcess process_;
    std::uint16_t port_ = 0;
    QString failure_;
};

// A port on the loopback where nobody listens.
std::uint16_t ClosedLoopbackPort();

}  // namespace vellora::test
