/*
 * Draws a gauge that fills from the bottom. Setters keep progress within 0..maximum and repaint on
 * change, while the maximum setter always repaints. filledHeight applies GaugeFilledHeight to the
 * bar inside the 1-pixel border. Painting draws white, then the fill, then the black frame. Mouse
 * presses are accepted and go no further.
 */
#include "platform/widgets/vertical_gauge.h"

#include "platform/widgets/control.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vellora {

int GaugeFilledHeight(int progress, int minValue, int maxValue, int barHeight) {
    if (maxValue <= minValue || barHeight <= 0) return 0;
    const long long done = std::clamp(progress, minValue, maxValue) - static_cast<long long>(minValue);
    // The product is done in 64 bits so a wide range cannot overflow.
    const long long percent = done * 100 / (static_cast<long long>(maxValue) - minValue);
    // Example: progress 37 of 0..100 on a 48 px bar gives 37 percent and 48*37/100 = 17.76, drawn
    // as 17 px.
    return static_cast<int>(barHeight * percent / 100);
}

VerticalGauge::VerticalGauge(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
}

void VerticalGauge::setMaxValue(int maxValue) {
    maxValue_ = std::max(0, maxValue);
    progress_ = std::min(progress_, maxValue_);
    update();
}

void VerticalGauge::setProgress(int progress) {
    const int clamped = std::clamp(progress, 0, maxValue_);
    if (clamped == progress_) return;
    progress_ = clamped;
    update();
}

void VerticalGauge::setForeColor(const QColor& color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    update();
}

int VerticalGauge::filledHeight() const {
    return GaugeFilledHeight(progress_, 0, maxValue_, height() - 2);
}

void VerticalGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(bar, Qt::white);
    const int filled = filledHeight();
    // The fill's top is bar.bottom() - filled + 1, so it ends on the bar's last row; a fill of 0
    // draws nothing.
    painter.fillRect(QRect(bar.left(), bar.bottom() - filled + 1, bar.width(), filled), foreColor_);
    painter.setPen(Qt::black);
    // The rectangle is one pixel smaller so the 1-pixel pen stays inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void VerticalGauge::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace vellora
