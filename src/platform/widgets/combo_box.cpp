#include "platform/widgets/combo_box.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

#include <QEvent>
#include <QLineEdit>

namespace vellora {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    setInsertPolicy(QComboBox::NoInsert);
    SetSkinSection(this, SkinSection::ComboBox);
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
}

void ComboBox::makeEditable() {
    if (isEditable()) return;
    setEditable(true);
    lineEdit()->setFont(font());
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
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
