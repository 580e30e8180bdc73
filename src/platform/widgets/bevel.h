#pragma once

#include <QWidget>

namespace vellora {

// A lowered rule across the control (the skinned bevel as a line).
class Bevel : public QWidget {
    Q_OBJECT

public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vellora
