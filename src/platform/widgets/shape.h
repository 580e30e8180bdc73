#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QWidget>

namespace vellora {

// The class library's rectangle shape: a brush and an optional 1-pixel pen.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& color);
    // A clear pen draws no outline.
    bool penVisible() const { return penVisible_; }
    void setPenVisible(bool visible);

signals:
    void mouseDown(const vellora::MouseArgs& args);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brush_ = Qt::white;
    bool penVisible_ = true;
};

}  // namespace vellora
