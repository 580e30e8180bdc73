#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class QRadioButton;

namespace vellora {

class Label;
class PushButton;

// Asks for one of the three crossing-speed ranges. Only OK ends it: it has no
// close button and ignores Escape.
class TfrmNewSpeed : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNewSpeed(QWidget* owner = nullptr);

    // The current speed index, set by the caller before InitSpeedChoice.
    std::int32_t CurSpeed = 0;

    Label* lbNewAddr = nullptr;
    // rb[0] .. rb[2] are rb1 .. rb3, the speed indexes 0..2.
    std::array<QRadioButton*, 3> rb{};
    PushButton* btOK = nullptr;

    void reject() override;

private:
    void btOKClick();
};

// The speed index chosen, 0..2; kept between uses.
extern std::int32_t ChosenSpeed;
// The latest speed dialog.
extern QPointer<TfrmNewSpeed> frmNewSpeed;

// Checks the current speed's button (rb1 for an index outside 0..2), starts
// ChosenSpeed at what is checked and centres the label.
void InitSpeedChoice(TfrmNewSpeed& dialog);

}  // namespace vellora
