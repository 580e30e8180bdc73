/*
 * Each key is a press then a release, sent synchronously so it is handled before the call returns;
 * the focus variants aim at whatever widget holds the focus at that moment.
 */
#include "support/key_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vellora::test {

void TypeKey(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void KeyToFocus(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    TypeKey(QApplication::focusWidget(), key, text, modifiers);
}

void TypeToFocus(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        const QChar ch = QChar::fromLatin1(*c);
        // Qt's letter keys share the upper-case character's code, so 'a' and 'A' both give
        // Qt::Key_A, while the typed text keeps the character's own case.
        KeyToFocus(ch == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
    }
}

}  // namespace vellora::test
