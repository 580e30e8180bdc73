#pragma once

#include "support/scoped_environment.h"

#include <QByteArray>
#include <QString>
#include <QTcpServer>

namespace vellora::test {

// A listener on the loopback that plays a web proxy: every proxy variable of
// the environment names it for its lifetime, and whoever connects gets a
// "502 Bad Gateway" without a body, as a broken proxy answers. It answers
// while the event loop runs; Contacted() also takes a connection still
// waiting.
class LoopbackProxy {
public:
    LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    bool Listening() const { return server_.isListening(); }
    // Whether anyone connected, and what the first comer sent.
    bool Contacted();
    const QByteArray& Received() const { return received_; }

private:
    void Answer();

    QTcpServer server_;
    ScopedEnvironment environment_;
    bool contacted_ = false;
    QByteArray received_;
};

}  // namespace vellora::test
