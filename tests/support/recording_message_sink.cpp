/*
 * Installs itself as the sink on construction and puts back the previous one on destruction, so
 * nested sinks must end in reverse order of creation.
 */
#include "support/recording_message_sink.h"

namespace vellora {

RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
    SetMessageSink(previous_);
}

void RecordingMessageSink::Show(const QString& text) {
    messages_ << text;
}

QStringList RecordingMessageSink::Messages() const {
    return messages_;
}

void RecordingMessageSink::Clear() {
    messages_.clear();
}

}  // namespace vellora
