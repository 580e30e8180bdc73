#include "support/recording_message_sink.h"

#include <QMutexLocker>

namespace vellora {

RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
    SetMessageSink(previous_);
}

void RecordingMessageSink::Show(const QString& text) {
    QMutexLocker lock(&mutex_);
    messages_ << text;
}

QStringList RecordingMessageSink::Messages() const {
    QMutexLocker lock(&mutex_);
    return messages_;
}

void RecordingMessageSink::Clear() {
    QMutexLocker lock(&mutex_);
    messages_.clear();
}

}  // namespace vellora
