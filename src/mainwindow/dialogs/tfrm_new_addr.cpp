/*
 * Builds the logical-number dialog with 32 radio buttons in columns of seven, disables the ones
 * the busy array marks, and records a click in the shared NumberChosen and ChosenNumber.
 * Construction clears NumberChanged. Because checking the current number from code records no
 * click, ResetChoice must follow construction so that a choice from an earlier dialog does not
 * remain.
 */
#include "mainwindow/dialogs/tfrm_new_addr.h"

#include "mainwindow/dialogs/dialog_controls.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"

#include <QRadioButton>

namespace vellora {

bool NumberChosen = false;
std::int32_t ChosenNumber = kNoNumberChosen;
bool NumberChanged = false;
QPointer<TfrmNewAddr> frmNewAddr;

namespace {

// Four columns of seven numbers and a fifth of four, the OK button under it.
constexpr int kNumbersPerColumn = 7;
constexpr int kColumnLeft = 20;
constexpr int kColumnWidth = 62;
constexpr int kRowTop = 44;
constexpr int kRowHeight = 25;

}  // namespace

TfrmNewAddr::TfrmNewAddr(const std::array<bool, kNumberCount>& busy, int currentNumber, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmNewAddr"));
    SetUpDialog(*this, QStringLiteral("frmNewAddr"), 339, 245, false);
    NumberChanged = false;
    lbNewAddr = NewDialogLabel(this, QString(), 16, 40, 12);
    lbNewAddr->setObjectName(QStringLiteral("lbNewAddr"));
    for (int number = 0; number < kNumberCount; ++number) {
        // Number 23 gives column 3 and row 2, at left 20 + 3 × 62 = 206 and top 44 + 2 × 25 = 94.
        // The numbers 28..31 fill the fifth column.
        const auto column = number / kNumbersPerColumn;
        const auto row = number % kNumbersPerColumn;
        QRadioButton* button = NewRadioButton(this, QString::number(number), 16, kColumnLeft + column * kColumnWidth,
                                              kRowTop + row * kRowHeight, 56, 24);
        button->setObjectName(QStringLiteral("rb%1").arg(number));
        // A busy number's button is disabled, so it cannot be clicked, and a click is the only way
        // to record a number.
        button->setEnabled(!busy[static_cast<std::size_t>(number)]);
        connect(button, &QRadioButton::clicked, this, [number] {
            NumberChosen = true;
            ChosenNumber = number;
        });
        rb[static_cast<std::size_t>(number)] = button;
    }
    // rb0 is checked first so that one button is checked even when currentNumber is out of range;
    // rb0 can then be checked while disabled.
    rb[0]->setChecked(true);
    // Checking from code emits no clicked signal, so NumberChosen and ChosenNumber stay unchanged.
    if (currentNumber >= 0 && currentNumber < kNumberCount) {
        rb[static_cast<std::size_t>(currentNumber)]->setChecked(true);
    }
    // okLeft = 20 + 248 - 8 = 260, top = 44 + 125 + 8 = 177, just under the fifth column, whose
    // four rows end at 44 + 4 × 25 = 144.
    const int okLeft = kColumnLeft + 4 * kColumnWidth - 8;
    btOK = NewDialogButton(this, QStringLiteral("OK"), 13, okLeft, kRowTop + 5 * kRowHeight + 8, 66, 32);
    btOK->setObjectName(QStringLiteral("btOK"));
    connect(btOK, &QPushButton::clicked, this, &TfrmNewAddr::btOKClick);
    CentreOnDialog(lbNewAddr, *this);
}

// Empty, so Escape does not close the dialog.
void TfrmNewAddr::reject() {}

void TfrmNewAddr::btOKClick() { accept(); }

void ResetChoice() {
    NumberChosen = false;
    ChosenNumber = kNoNumberChosen;
}

}  // namespace vellora
