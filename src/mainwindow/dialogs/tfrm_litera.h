#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class QRadioButton;

namespace vellora {

class Label;
class PushButton;

// Asks for a letter (frequency channel) 1..8. Only OK ends it: it has no close
// button and ignores Escape, so the caller always gets a deliberate answer.
class TfrmLitera : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLitera(QWidget* owner = nullptr);

    // The current letter 0..7, set by the caller before InitLetterChoice.
    std::int32_t CurLetter = 0;

    Label* lbNewAddr = nullptr;
    // rb[0] .. rb[7] are rb1 .. rb8.
    std::array<QRadioButton*, 8> rb{};
    PushButton* btOK = nullptr;

    void reject() override;

private:
    void btOKClick();
};

// The letter chosen, 1..8 as shown; kept between uses.
extern std::int32_t ChosenLetter;
// The latest letter dialog.
extern QPointer<TfrmLitera> frmLitera;

// Checks the current letter's button (rb1 for a letter outside 0..7, keeping
// ChosenLetter then) and centres the label.
void InitLetterChoice(TfrmLitera& dialog);

}  // namespace vellora
