/*
 * Builds the crossing-speed dialog: a fixed 280×222 box with a label, three radio buttons and an
 * OK button. Clicks write the chosen index 0..2 into the shared ChosenSpeed. The constructor
 * places the buttons at design positions and then spreads them evenly with SpaceSpeedButtons.
 * InitSpeedChoice, run after the caller sets CurSpeed, checks the current index and seeds
 * ChosenSpeed.
 */
#include "mainwindow/dialogs/tfrm_new_speed.h"

#include "mainwindow/dialogs/dialog_controls.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"

#include <QRadioButton>

namespace vellora {

std::int32_t ChosenSpeed = 0;
QPointer<TfrmNewSpeed> frmNewSpeed;

namespace {

// The three buttons evenly between the label and the OK button.
void SpaceSpeedButtons(TfrmNewSpeed& dialog) {
    const int labelBottom = dialog.lbNewAddr->y() + dialog.lbNewAddr->height();
    const int buttonHeight = dialog.rb[0]->height();
    // The three button heights are taken out of the space between the label and OK, and what is
    // left is split into four gaps. For a label ending at 40 with buttons 25 high: (178 - 40 - 75)
    // / 4 = 15, truncated from 15.75.
    const int gap = (dialog.btOK->y() - labelBottom - 3 * buttonHeight) / 4;
    int top = labelBottom + gap;
    for (QRadioButton* button : dialog.rb) {
        SetTop(button, top);
        top += button->height() + gap;
    }
}

}  // namespace

TfrmNewSpeed::TfrmNewSpeed(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmNewSpeed"));
    SetUpDialog(*this, QStringLiteral("Скорость преодоления"), 280, 222, false);
    lbNewAddr = NewDialogLabel(this, QStringLiteral("Выберите скорость преодоления"), 16, 16, 20);
    lbNewAddr->setObjectName(QStringLiteral("lbNewAddr"));
    const char* const captions[] = {"0.1 - 10 м/с", "0.1 - 4 м/с", "0.1 - 1 м/с"};
    for (int i = 0; i < static_cast<int>(rb.size()); ++i) {
        // The tops given here, 48 + i × 40, are replaced by SpaceSpeedButtons at the end of the
        // constructor.
        rb[static_cast<std::size_t>(i)] = NewRadioButton(this, QString::fromUtf8(captions[i]), 16, 70, 48 + i * 40, 200, 25);
        rb[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        // The index stored is 0-based, unlike ChosenLetter, which counts from 1.
        connect(rb[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [i] { ChosenSpeed = i; });
    }
    rb[0]->setChecked(true);
    btOK = NewDialogButton(this, QStringLiteral("OK"), 13, 100, 178, 80, 32);
    btOK->setObjectName(QStringLiteral("btOK"));
    connect(btOK, &QPushButton::clicked, this, &TfrmNewSpeed::btOKClick);
    SpaceSpeedButtons(*this);
}

// Empty, so Escape does not close the dialog.
void TfrmNewSpeed::reject() {}

void TfrmNewSpeed::btOKClick() { accept(); }

void InitSpeedChoice(TfrmNewSpeed& dialog) {
    const bool known = dialog.CurSpeed >= 0 && dialog.CurSpeed <= 2;
    const int checked = known ? dialog.CurSpeed : 0;
    dialog.rb[static_cast<std::size_t>(checked)]->setChecked(true);
    // Unlike InitLetterChoice, ChosenSpeed is set even for an unknown index, so it always matches
    // the checked button.
    ChosenSpeed = checked;
    CentreOnDialog(dialog.lbNewAddr, dialog);
}

}  // namespace vellora
