#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class QRadioButton;

namespace vellora {

class Label;
class PushButton;

// Asks for a logical number 0..31. Numbers another detector on the line uses
// cannot be chosen; the detector's own number is shown checked. Only OK ends
// it: it has no close button and ignores Escape.
class TfrmNewAddr : public QDialog {
    Q_OBJECT

public:
    static constexpr int kNumberCount = 32;

    // busy: the numbers in use on the line. currentNumber: the selected
    // detector's number, checked when it is 0..31.
    TfrmNewAddr(const std::array<bool, kNumberCount>& busy, int currentNumber, QWidget* owner = nullptr);

    Label* lbNewAddr = nullptr;
    // rb[i] is the button of number i (rb0 .. rb31).
    std::array<QRadioButton*, kNumberCount> rb{};
    PushButton* btOK = nullptr;

    void reject() override;

private:
    void btOKClick();
};

// A number's button was clicked since the last ResetChoice...
extern bool NumberChosen;
// ...and this is the number, 0..31; 255 while none is.
extern std::int32_t ChosenNumber;
inline constexpr std::int32_t kNoNumberChosen = 255;
// The latest OK changed the detector's number; false from each dialog's creation.
extern bool NumberChanged;
// The dialog being shown; null once it has closed.
extern QPointer<TfrmNewAddr> frmNewAddr;

// Forgets the choice; run after creating the dialog, before showing it.
void ResetChoice();

}  // namespace vellora
