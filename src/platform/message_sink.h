#pragma once

#include <QString>

namespace vellora {

// Where the program's plain messages go. The program shows them in a modal
// message box; tests install a recorder instead, so no test ever blocks on a
// dialog. A sink is called on the main thread only.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(const QString& text) = 0;
};

// The sink in use: the message box unless another one has been installed.
MessageSink& CurrentMessageSink();

// Installs `sink` (not owned; it must outlive its installation) and returns the
// one it replaces, so a caller can put that back. nullptr restores the message
// box. Safe to call from any thread.
MessageSink* SetMessageSink(MessageSink* sink);

// The class library's ShowMessage: one message with an OK button, modal on the
// main thread. Called from another thread, the message is shown later on the
// main thread and the call returns at once.
void ShowMessage(const QString& text);

// How the program shows an exception that escaped a handler, as the class
// library did: its message in a message box, and the program goes on. Call
// it inside a catch block.
void ShowEscapedException();

// Runs `call` as the class library runs an event handler: what it throws is
// shown (ShowEscapedException) and the caller goes on.
template <class Call>
void RunShowingExceptions(Call&& call) {
    try {
        call();
    } catch (...) {
        ShowEscapedException();
    }
}

}  // namespace vellora
