/*
 * Paints a lowered two-line rule across its middle and keeps mouse presses to itself.
 */
#include "platform/widgets/bevel.h"

#include "platform/widgets/control.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vellora {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A height of 10 gives the dark line at row 4 and the light one at row 5; heights 0 or 1 clamp
    // to row 0.
    const int top = std::max(0, height() / 2 - 1);
    painter.setPen(QColor(128, 133, 140));
    painter.drawLine(0, top, width() - 1, top);
    painter.setPen(QColor(250, 250, 251));
    painter.drawLine(0, top + 1, width() - 1, top + 1);
}

void Bevel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace vellora
