#pragma once

#include "platform/message_sink.h"

#include <QMutex>
#include <QStringList>

namespace vellora {

// Takes the place of the message box for as long as it lives and keeps every
// message shown meanwhile. Messages may come from any thread.
class RecordingMessageSink final : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void Show(const QString& text) override;

    QStringList Messages() const;
    void Clear();

private:
    MessageSink* previous_;
    mutable QMutex mutex_;
    QStringList messages_;
};

}  // namespace vellora
