/*
 * Factory helpers for the small dialogs: each creates a label, radio button, check box or push
 * button under the given parent, with the caption font at the given pixel size, at a fixed
 * position and with its skin section. SetUpDialog gives a dialog its window flags, fixed size,
 * font, modality and skin. CentreOnDialog places a control horizontally once its width is final.
 * The dialog constructors call SetUpDialog first, then these factories, and centre last.
 */
#include "mainwindow/dialogs/dialog_controls.h"

#include "mainwindow/button_looks.h"
#include "platform/skin/skin.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/window_title.h"

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

namespace vellora {

Label* NewDialogLabel(QWidget* parent, const QString& caption, int pixelSize, int left, int top) {
    auto* label = new Label(parent);
    label->setFont(CaptionFont(pixelSize));
    label->move(left, top);
    label->setCaption(caption);
    return label;
}

QRadioButton* NewRadioButton(QWidget* parent, const QString& caption, int pixelSize, int left, int top, int width,
                             int height) {
    auto* button = new QRadioButton(caption, parent);
    button->setFont(CaptionFont(pixelSize));
    button->setGeometry(left, top, width, height);
    // Radio buttons get an explicit geometry from the caller, unlike the check box below, which
    // sizes itself.
    SetSkinSection(button, SkinSection::RadioButton);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, int pixelSize, int left, int top) {
    auto* box = new QCheckBox(caption, parent);
    box->setFont(CaptionFont(pixelSize));
    box->move(left, top);
    // adjustSize fits the box to its caption in the font just set, so the font has to come before
    // it.
    box->adjustSize();
    SetSkinSection(box, SkinSection::CheckBox);
    return box;
}

PushButton* NewDialogButton(QWidget* parent, const QString& caption, int pixelSize, int left, int top, int width,
                            int height) {
    auto* button = new PushButton(parent);
    button->setText(caption);
    button->setFont(CaptionFont(pixelSize));
    button->setGeometry(left, top, width, height);
    InstallHoverLook(button);
    MakeConfirmingButton(button);
    return button;
}

void MakeConfirmingButton(QPushButton* button) {
    // The program's buttons never take Enter by themselves (not auto-default);
    // a dialog's default button takes it for the whole dialog.
    button->setDefault(true);
}

void SetUpDialog(QDialog& dialog, const QString& caption, int width, int height, bool closeButton) {
    // CustomizeWindowHint with only the title hint leaves the title bar without its buttons; the
    // close button returns only when asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton) flags |= Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
    dialog.setWindowTitle(TitleFromCaption(caption));
    // A fixed size is what keeps the dialog from being resized.
    dialog.setFixedSize(width, height);
    dialog.setFont(CaptionFont(11));
    dialog.setModal(true);
    SetSkinSection(&dialog, SkinSection::Form);
}

void CentreOnDialog(QWidget* control, const QDialog& dialog) {
    // Integer division truncates: a 254-wide dialog and a 131-wide label give (254 - 131) / 2 =
    // 61. A control wider than the dialog gets a negative left.
    SetLeft(control, (dialog.width() - control->width()) / 2);
}

}  // namespace vellora
