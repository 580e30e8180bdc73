#pragma once

#include <QPushButton>

namespace vellora {

// The skinned push button; at rest it is drawn in the section "SCROLLSLIDERH".
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);
};

}  // namespace vellora
