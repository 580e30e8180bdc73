#include "platform/message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <exception>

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
        if (QThread::currentThread() != app->thread()) {
            // A message box belongs to the main thread; waiting for it from
            // here could dead-lock against a main thread that waits for us.
            QMetaObject::invokeMethod(app, [text] { ShowMessage(text); }, Qt::QueuedConnection);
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
    CurrentMessageSink().Show(text);
}

void ShowEscapedException() {
    try {
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowMessage(QString());
    }
}

}  // namespace vellora
