/*
 * Implements a picture box and a mouse-only overlay box. ImageBox repaints whenever its picture or
 * fit changes and draws according to the fit. Both widgets accept their mouse events so the events
 * go no further. Presses and releases pass through a ClickTracker, and `clicked` is emitted only
 * when Release returns true.
 */
#include "platform/widgets/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellora {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
    // Tracking is on so mouseMove is emitted even with no button held.
    setMouseTracking(true);
}

void ImageBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void ImageBox::setFit(Fit fit) {
    fit_ = fit;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    // An empty picture draws nothing.
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fit_) {
        case Fit::None:
            painter.drawPixmap(0, 0, picture_);
            break;
        case Fit::Stretch:
            painter.drawPixmap(rect(), picture_);
            break;
        case Fit::Proportional: {
            // The picture is scaled keeping its aspect ratio and anchored at the top left, not
            // centred. A 100x50 picture in a 60x60 box is drawn 60x30 from (0,0).
            const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
            painter.drawPixmap(QRect(QPoint(0, 0), size), picture_);
            break;
        }
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.Press(event);
    emit mouseDown(MouseArgsOf(this, event));
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMove(MouseArgsOf(this, event));
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The class library reports the click before the release.
    if (click_.Release(this, event)) emit clicked();
    emit mouseUp(MouseArgsOf(this, event));
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.Press(event);
    emit mouseDown(MouseArgsOf(this, event));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Unlike ImageBox, this emits no mouseUp, only the click.
    if (click_.Release(this, event)) emit clicked();
}

}  // namespace vellora
