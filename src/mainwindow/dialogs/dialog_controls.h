#pragma once

#include <QString>

class QCheckBox;
class QDialog;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vellora {

class Label;
class PushButton;

// The controls the small dialogs are made of, skinned like the main window's.

Label* NewDialogLabel(QWidget* parent, const QString& caption, int pixelSize, int left, int top);
QRadioButton* NewRadioButton(QWidget* parent, const QString& caption, int pixelSize, int left, int top, int width,
                             int height);
QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, int pixelSize, int left, int top);
// Makes the button the one that answers the dialog: Enter (or the keypad's
// Enter) presses it wherever the focus is in the dialog, on a choice or on
// the button itself.
void MakeConfirmingButton(QPushButton* button);

// A dialog's confirming button (Enter presses it), with the hover look of the
// program's buttons.
PushButton* NewDialogButton(QWidget* parent, const QString& caption, int pixelSize, int left, int top, int width,
                            int height);

// A dialog of the given client size, not resizable, with a caption; without
// title-bar buttons unless it has a close button.
void SetUpDialog(QDialog& dialog, const QString& caption, int width, int height, bool closeButton);

// Left := (the dialog's width - the control's width) halved toward zero.
void CentreOnDialog(QWidget* control, const QDialog& dialog);

}  // namespace vellora
