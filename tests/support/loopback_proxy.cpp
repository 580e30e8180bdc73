/*
 * Plays a broken proxy: the constructor listens on a loopback port the system picks and points
 * every proxy variable at it while the object lives. Each connection gets one short read, a 502
 * reply and a close, and only the first comer's bytes are kept.
 */
#include "support/loopback_proxy.h"

#include <QTcpSocket>

namespace vellora::test {

namespace {

// Every name a program may take a proxy from; curl reads the lower-case ones
// and, but for http_proxy, the upper-case ones too.
constexpr const char* kProxyVariables[] = {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy",
                                           "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY"};
constexpr const char* kNoProxyVariables[] = {"no_proxy", "NO_PROXY"};

}  // namespace

LoopbackProxy::LoopbackProxy() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Answer(); });
    // When listening fails the environment is left as it was, so Listening() reports false and no
    // program is sent here.
    if (!server_.listen(QHostAddress::LocalHost, 0)) return;
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    for (const char* name : kProxyVariables) environment_.Set(name, address);
    for (const char* name : kNoProxyVariables) environment_.Unset(name);
}

bool LoopbackProxy::Contacted() {
    // A zero timeout takes a connection still waiting without the event loop, so Answer runs for
    // it before the flag is read.
    server_.waitForNewConnection(0);
    return contacted_;
}

void LoopbackProxy::Answer() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->waitForReadyRead(1000);
        if (!contacted_) received_ = socket->readAll();
        contacted_ = true;
        socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->waitForBytesWritten(1000);
        socket->disconnectFromHost();
        socket->deleteLater();
    }
}

}  // namespace vellora::test
