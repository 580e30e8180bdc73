/*
 * Paints a filled rectangle with an optional one-pixel black outline and reports mouse presses
 * with their arguments. Both setters repaint.
 */
#include "platform/widgets/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellora {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
}

void Shape::setBrushColor(const QColor& color) {
    if (color == brush_) return;
    brush_ = color;
    update();
}

void Shape::setPenVisible(bool visible) {
    penVisible_ = visible;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), brush_);
    if (penVisible_) {
        painter.setPen(Qt::black);
        // The rectangle is shrunk by one pixel at the right and bottom, so the outline falls
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Shape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(MouseArgsOf(this, event));
}

}  // namespace vellora
