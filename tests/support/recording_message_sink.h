#pragma once

#include "platform/message_sink.h"

#include <QStringList>

namespace vellora {

// Takes the place of the message box for as long as it lives and keeps every
// message shown meanwhile. Messages of other threads reach it on the main
// thread, as they reach the box.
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
    QStringList messages_;
};

}  // namespace vellora
