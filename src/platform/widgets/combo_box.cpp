#include "platform/widgets/combo_box.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QLineEdit>

namespace vellora {

namespace {

// The user's own moves to another control of the window. Another window
// becoming active, a menu or the drop-down over the box, and the program
// taking the focus away (Qt::OtherFocusReason) are none.
bool UserMovedOn(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason: return true;
        default: return false;
    }
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    setInsertPolicy(QComboBox::NoInsert);
    SetSkinSection(this, SkinSection::ComboBox);
    connect(this, &QComboBox::activated, this, &ComboBox::takePick);
}

void ComboBox::makeEditable(TypedText typed) {
    if (isEditable()) return;
    setEditable(true);
    typed_ = typed;
    lineEdit()->setFont(font());
    if (typed == TypedText::EveryEdit) {
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
        return;
    }
    // Completing a typed "  1" to an item "  12" would make the typed number
    // another one: the text stays exactly as typed.
    setCompleter(nullptr);
    // QComboBox picks the item equal to a finished edit, and the line edit
    // finishes it also when the window merely loses the focus: a half-typed
    // text equal to an item would be picked behind the user's back. Only the
    // user's end of the typing counts here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &ComboBox::finishTyping);
}

bool ComboBox::typingPending() const {
    return typed_ == TypedText::WhenDone && lineEdit() != nullptr && lineEdit()->isModified();
}

void ComboBox::finishTyping() {
    if (!typingPending()) return;
    lineEdit()->setModified(false);
    emit changed();
}

// A pick replaces whatever was typed: the box shows the item picked, also
// when it was the chosen one already.
void ComboBox::takePick() {
    if (isEditable()) showChosenItem();
    emit changed();
}

void ComboBox::showChosenItem() { setEditText(itemText(currentIndex())); }

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
    } else {
        setCurrentIndex(findText(text));
    }
}

// The typing field shows the box's own font, whatever the skin gives it.
void ComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && lineEdit() != nullptr) lineEdit()->setFont(font());
}

// The user moving on to another control ends the typing; losing the focus
// in any other way leaves it to go on.
void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (UserMovedOn(event->reason())) finishTyping();
}

// A minimised window hides the box for a while (a spontaneous hide): the
// typing goes on after. The program hiding it (its page, its window closed)
// drops a half-typed text unreported, and the box shows its item again.
void ComboBox::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && typingPending()) showChosenItem();
    QComboBox::hideEvent(event);
}

void ComboBox::showPopup() {
    droppedDown_ = true;
    QComboBox::showPopup();
}

void ComboBox::hidePopup() {
    QComboBox::hidePopup();
    if (!droppedDown_) return;
    droppedDown_ = false;
    emit closedUp();
}

}  // namespace vellora
