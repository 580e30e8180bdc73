#pragma once

#include "platform/widgets/control.h"

#include <QPixmap>
#include <QWidget>

namespace vellora {

// The class library's image: a picture at the top left of its box, or scaled
// into the box keeping its proportions, or stretched over it. Reports mouse
// press, move (also without a button, as the class library does) and release,
// and the click.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    enum class Fit { None, Proportional, Stretch };

    explicit ImageBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void setFit(Fit fit);

signals:
    void mouseDown(const vellora::MouseArgs& args);
    void mouseMove(const vellora::MouseArgs& args);
    void mouseUp(const vellora::MouseArgs& args);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    Fit fit_ = Fit::None;
    ClickTracker click_;
};

// The class library's paint box as the window uses it: a transparent area
// over another control that only receives the mouse.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

signals:
    void mouseDown(const vellora::MouseArgs& args);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

}  // namespace vellora
