#include "platform/message_sink.h"

#include "platform/main_thread_waker.h"

#include <QApplication>
#include <QMessageBox>

#include <atomic>
#include <cstdio>
#include <exception>
#include <string>

namespace vellora {
namespace {

class MessageBoxSink final : public MessageSink {
public:
    void Show(const QString& text) override {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (app == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

MessageBoxSink messageBox;
std::atomic<MessageSink*> installed{nullptr};

}  // namespace

MessageSink& CurrentMessageSink() {
    MessageSink* sink = installed.load();
    return sink != nullptr ? *sink : messageBox;
}

MessageSink* SetMessageSink(MessageSink* sink) {
    return installed.exchange(sink);
}

void ShowMessage(const QString& text) {
    if (MainThreadWaker::OnMainThread()) {
        CurrentMessageSink().Show(text);
        return;
    }
    // Only plain characters cross: the QString that shows them is made on the
    // main thread. Waiting for the box from here could dead-lock against a
    // main thread that waits for this thread.
    std::u16string characters(reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<std::size_t>(text.size()));
    MainThreadWaker::Instance().Post(
        [characters = std::move(characters)] { ShowMessage(QString::fromStdU16String(characters)); });
}

void ShowEscapedException() {
    std::string what;
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // The text is made where it is shown, on the main thread.
    auto show = [what = std::move(what)] { ShowMessage(QString::fromLocal8Bit(what)); };
    if (MainThreadWaker::OnMainThread()) {
        show();
    } else {
        MainThreadWaker::Instance().Post(std::move(show));
    }
}

}  // namespace vellora
