/*
 * Paints a fixed-size box: a background colour, a one-pixel dark border, and the caption centred
 * inside the border. The background starts as ClScrollBar(), and each setter repaints only on a
 * real change. Presses are accepted so they go no further.
 */
#include "platform/widgets/static_text.h"

#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/vcl_colour.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellora {

StaticText::StaticText(QWidget* parent) : QWidget(parent), color_(ClScrollBar()) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
}

void StaticText::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void StaticText::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void StaticText::setFontColor(const QColor& color) {
    if (color == fontColor_) return;
    fontColor_ = color;
    update();
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(fontColor_);
    painter.setFont(font());
    // The text rectangle is inset by one pixel so the caption stays inside the border. The caption
    // passes through ShownCaption first, as in the label.
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter, ShownCaption(caption_));
}

void StaticText::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace vellora
