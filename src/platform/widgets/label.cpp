/*
 * Implements a caption widget that draws its text line by line and, when auto-sized, resizes
 * itself to the measured caption. Each setter that affects size (caption, auto-size, word wrap,
 * font) runs adjustBounds before repainting, so the size is settled before the next paint.
 * paintEvent draws the lines from shownLines, each on its own baseline and placed horizontally by
 * the alignment.
 */
#include "platform/widgets/label.h"

#include "platform/widgets/control.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/text_metrics.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vellora {

Label::Label(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    // Measures the empty caption at once, so an auto-sized label has its measured size from
    // construction.
    adjustBounds();
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    adjustBounds();
    update();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    adjustBounds();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    adjustBounds();
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    // Vertical flags are dropped, so lines always start at the top.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setFontColor(const QColor& color) {
    if (color == fontColor_) return;
    fontColor_ = color;
    update();
}

void Label::setFontPixelSize(int pixelSize) {
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
}

void Label::adjustBounds() {
    if (!autoSize_) return;
    // When the width differs from the one adjustBounds last set, the label was resized from
    // outside, and that width becomes the wrap width. A resize made here updates lastAutoWidth_,
    // so it is not taken as an outside one. With a design width of 200 and a caption measured at
    // 180 wide, wrapWidth_ stays 200 for the next caption.
    if (width() != lastAutoWidth_) wrapWidth_ = width();
    // Without word wrap 0 is passed. With it, max(1, ...) keeps the wrap width positive even for a
    // zero-width label.
    const QSize size = MeasureCaption(caption_, font(), wordWrap_ ? std::max(1, wrapWidth_) : 0);
    lastAutoWidth_ = size.width();
    // SetBounds rather than resize, so docking is re-applied at once. The write is skipped when
    // the size already matches.
    if (size != this->size()) SetBounds(this, x(), y(), size.width(), size.height());
}

QStringList Label::shownLines() const {
    const QString shown = ShownCaption(caption_);
    return wordWrap_ ? WrapCaption(shown, font(), width()) : CaptionLines(shown);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(fontColor_);
    // Each line on its own baseline, as the class library draws a caption, so
    // that what is drawn stands where the measure put it.
    const CaptionLine metrics = CaptionLineMetrics(font());
    int top = 0;
    for (const QString& line : shownLines()) {
        int left = 0;
        if (alignment_ & (Qt::AlignHCenter | Qt::AlignRight)) {
            const int spare = width() - CaptionLineWidth(line, font());
            // In a 100-wide label a 60-wide line starts at 40 when right-aligned and at 20 when
            // centred. A line wider than the label gets a negative start.
            left = (alignment_ & Qt::AlignRight) ? spare : spare / 2;
        }
        painter.drawText(QPointF(left, top + metrics.ascent), line);
        top += metrics.height;
    }
}

void Label::changeEvent(QEvent* event) {
    // Covers setFont and setFontPixelSize alike: the caption is remeasured before repainting.
    if (event->type() == QEvent::FontChange) {
        adjustBounds();
        update();
    }
    QWidget::changeEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event) {
    click_.Press(event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.Release(this, event)) emit clicked();
}

}  // namespace vellora
