/*
 * Lets a key-press handler see, replace or drop each typed character before the line edit acts on
 * it, and forwards every text change as `changed`. TypedCharacter turns a key event into the
 * character the handler is given. keyPressEvent then either passes the event to the base edit
 * unchanged, inserts a printable replacement, or swallows it.
 */
#include "platform/widgets/edit_box.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

#include <QKeyEvent>

namespace vellora {
namespace {

// The character a key press types, as the class library's key-press event
// gives it; QChar() for a key that types none.
QChar TypedCharacter(const QKeyEvent* event) {
    // Control keys are mapped by key code, so they reach the handler whatever text the event
    // carries. Return and keypad Enter both give '\r', and Escape gives its control character.
    switch (event->key()) {
        case Qt::Key_Backspace: return QChar(u'\b');
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar(u'\r');
        case Qt::Key_Escape: return QChar(0x1B);
        case Qt::Key_Tab: return QChar(u'\t');
        default: break;
    }
    // Any other key counts as typed only when its text is exactly one character. A key with no
    // text or several characters gives QChar() and bypasses the handler.
    const QString text = event->text();
    return text.size() == 1 && !text[0].isNull() ? text[0] : QChar();
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    SetSkinSection(this, SkinSection::Edit);
    connect(this, &QLineEdit::textChanged, this, &EditBox::changed);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    const QChar typed = TypedCharacter(event);
    if (!keyPress_ || typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler edits a copy, so its result can be compared with what was typed.
    QChar key = typed;
    keyPress_(key);
    // An unchanged key goes to the base edit, so editing keys such as backspace keep their normal
    // effect.
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (key.isNull()) {
        event->accept();
    } else if (key.isPrint()) {
        insert(QString(key));
        event->accept();
    } else {
        event->accept();
    }
}

}  // namespace vellora
