#include "platform/widgets/combo_box.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace vellora {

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
    lineEdit()->setFont(font());
    if (typed == TypedText::EveryEdit) {
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
        return;
    }
    // Completing a typed "  1" to an item "  12" would make the typed number
    // another one: the text stays exactly as typed.
    setCompleter(nullptr);
    shownText_ = lineEdit()->text();
    // The line edit reports a user's edit before the change of text itself;
    // any other change of text is the program's, which ends the typing.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!typing_) textBeforeTyping_ = shownText_;
        typing_ = true;
        typedText_ = text;
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != typedText_) typing_ = false;
        shownText_ = text;
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, &ComboBox::finishTyping);
}

void ComboBox::finishTyping() {
    if (!typing_) return;
    typing_ = false;
    emit changed();
}

// A picked item replaces whatever was typed.
void ComboBox::takePick() {
    typing_ = false;
    emit changed();
}

void ComboBox::dropTyping() {
    if (!typing_) return;
    typing_ = false;
    setEditText(textBeforeTyping_);
}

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

// The focus gone to another control ends the typing. A window that is no
// longer the active one, or a menu over the field (its own edit menu), takes
// the focus only for a while: the typing goes on when it returns.
void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    finishTyping();
}

// A box the program hides (its page, its window) ends nothing the user chose.
void ComboBox::hideEvent(QHideEvent* event) {
    dropTyping();
    QComboBox::hideEvent(event);
}

// The drop-down lists the items to pick from: it shows the box's choice, not
// a half-typed text, and what is picked there is the change.
void ComboBox::showPopup() {
    dropTyping();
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
