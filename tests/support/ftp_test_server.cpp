/*
 * Runs a Python FTP server script as a child process for tests. The server serves a temporary
 * root, and its standard output and error go to log files. The constructor waits until the output
 * log announces a port, and records a failure text when the process does not start or never
 * announces one. Put writes files into the root, Commands collects the "cmd " lines from the log,
 * and the destructor kills the server. ClosedLoopbackPort gives a loopback port whose probe
 * listener has already closed.
 */
#include "support/ftp_test_server.h"

#include "support/hang_bound.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

namespace vellora::test {

namespace {

// Debian's own interpreter, which sees the python3-pyftpdlib package.
constexpr char kPython[] = "/usr/bin/python3";

// Confirm and any value not named in the switch give "confirm".
QString AfterDownloadArgument(FtpTestServer::Options::AfterDownload after) {
    switch (after) {
    case FtpTestServer::Options::AfterDownload::Refuse: return QStringLiteral("refuse");
    case FtpTestServer::Options::AfterDownload::HangUp: return QStringLiteral("hang-up");
    case FtpTestServer::Options::AfterDownload::Confirm: break;
    }
    return QStringLiteral("confirm");
}

// The port the server has announced on a line "port N" of its output; 0
// before it has.
std::uint16_t AnnouncedPort(const QByteArray& output) {
    // Whole lines only: the server may be writing the last one.
    for (const QByteArray& line : output.left(output.lastIndexOf('\n') + 1).split('\n')) {
        // For example, "port 2121" gives 2121. The first such line wins, and a number that fails
        // to parse gives 0, the same as no announcement.
        if (line.startsWith("port ")) return static_cast<std::uint16_t>(line.mid(5).trimmed().toUInt());
    }
    return 0;
}

}  // namespace

FtpTestServer::FtpTestServer() : FtpTestServer(Options{}) {}

FtpTestServer::FtpTestServer(const Options& options) : options_(options) {
    // Makes sure the root folder exists before the server is pointed at it.
    QDir(root_.path()).mkpath(QStringLiteral("."));
    process_.setStandardOutputFile(log_.filePath(QStringLiteral("server.log")));
    process_.setStandardErrorFile(log_.filePath(QStringLiteral("server.err")));
    process_.start(QString::fromLatin1(kPython),
                   {QStringLiteral(VELLORA_TEST_SUPPORT_DIR "/ftp_server.py"), QStringLiteral("--root"), root_.path(),
                    QStringLiteral("--user"), options.user, QStringLiteral("--password"), options.password,
                    QStringLiteral("--cut-after"), QString::number(options.cutAfterBytes),
                    QStringLiteral("--after-download"), AfterDownloadArgument(options.afterDownload)});
    // port_ stays 0 here, so HostAndPort shows port 0.
    if (!process_.waitForStarted(kHangBoundMs)) {
        failure_ = QStringLiteral("cannot start %1: %2").arg(QString::fromLatin1(kPython), process_.errorString());
        return;
    }
    // The test's own events are left for the test to run. A wait that runs
    // out leaves no port, which is the failure told below.
    (void)WaitUntil(
        [this] {
            // Rereads the whole log on each check. The wait ends once a port is known or the
            // server has exited.
            port_ = AnnouncedPort(Output());
            return port_ != 0 || process_.state() == QProcess::NotRunning;
        },
        WhileWaiting::ServeNothing);
    if (port_ != 0) return;
    QFile errors(log_.filePath(QStringLiteral("server.err")));
    failure_ = QStringLiteral("the FTP test server did not come up (is python3-pyftpdlib installed?) ");
    // The server's error output is appended, so the failure shows why it stopped.
    if (errors.open(QIODevice::ReadOnly)) failure_ += QString::fromLocal8Bit(errors.readAll());
}

FtpTestServer::~FtpTestServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kHangBoundMs);
    }
}

QString FtpTestServer::HostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

void FtpTestServer::Put(const QString& path, const QByteArray& bytes) const {
    const QString full = QDir(root_.path()).filePath(path);
    // Parent folders are created first. If the file cannot be opened, nothing is written and
    // nothing is reported.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QStringList FtpTestServer::Commands() const {
    QStringList commands;
    // Reads the log afresh on each call, so commands the server logs later show up on later calls.
    for (const QByteArray& line : Output().split('\n')) {
        if (line.startsWith("cmd ")) commands << QString::fromLatin1(line.mid(4).trimmed());
    }
    return commands;
}

QByteArray FtpTestServer::Output() const {
    QFile file(log_.filePath(QStringLiteral("server.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint16_t ClosedLoopbackPort() {
    QTcpServer probe;
    // Port 0 has the system pick a free port, and 0 is returned when listening fails.
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();  // closed again when the probe goes
}

}  // namespace vellora::test
