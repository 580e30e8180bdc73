/*
 * Builds the letter dialog: a fixed 254×170 box with a label, eight radio buttons in two rows and
 * an OK button. Clicks keep the shared ChosenLetter in step with the user's choice.
 * InitLetterChoice, run after the caller sets CurLetter, checks the current letter and seeds
 * ChosenLetter before the dialog is shown.
 */
#include "mainwindow/dialogs/tfrm_litera.h"

#include "mainwindow/dialogs/dialog_controls.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"

#include <QRadioButton>

namespace vellora {

std::int32_t ChosenLetter = 0;
QPointer<TfrmLitera> frmLitera;

TfrmLitera::TfrmLitera(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmLitera"));
    SetUpDialog(*this, QStringLiteral("frmLitera"), 254, 170, false);
    lbNewAddr = NewDialogLabel(this, QStringLiteral("Выберите литеру"), 16, 62, 12);
    lbNewAddr->setObjectName(QStringLiteral("lbNewAddr"));
    // Two rows of four: letters 1-4 above, 5-8 below.
    for (int i = 0; i < static_cast<int>(rb.size()); ++i) {
        const int letter = i + 1;
        // For i = 5 (letter 6): column 5 % 4 = 1 and row 5 / 4 = 1, giving left 24 + 56 = 80 and
        // top 44 + 36 = 80.
        rb[static_cast<std::size_t>(i)] =
            NewRadioButton(this, QString::number(letter), 16, 24 + (i % 4) * 56, 44 + (i / 4) * 36, 48, 28);
        rb[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("rb%1").arg(letter));
        // Only a user's click records the letter; checking a button from code emits no clicked
        // signal.
        connect(rb[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [letter] { ChosenLetter = letter; });
    }
    rb[0]->setChecked(true);
    btOK = NewDialogButton(this, QStringLiteral("OK"), 13, 87, 124, 80, 32);
    btOK->setObjectName(QStringLiteral("btOK"));
    connect(btOK, &QPushButton::clicked, this, &TfrmLitera::btOKClick);
}

// An empty reject means Escape and the close path do nothing; only accept ends the dialog.
void TfrmLitera::reject() {}

void TfrmLitera::btOKClick() { accept(); }

void InitLetterChoice(TfrmLitera& dialog) {
    if (dialog.CurLetter >= 0 && dialog.CurLetter <= 7) {
        dialog.rb[static_cast<std::size_t>(dialog.CurLetter)]->setChecked(true);
        // ChosenLetter counts from 1: CurLetter 3 checks rb4 and stores 4.
        ChosenLetter = dialog.CurLetter + 1;
    } else {
        // ChosenLetter is left as it was, so it may not match the checked rb1.
        dialog.rb[0]->setChecked(true);
    }
    CentreOnDialog(dialog.lbNewAddr, dialog);
}

}  // namespace vellora
