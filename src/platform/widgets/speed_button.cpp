/*
 * Implements a flat button that paints its skin background, then its glyph and caption centred
 * together as one block. A pressed button is drawn sunken and shifts the block one pixel right and
 * down. sizeHint gives a fixed 40x40.
 */
#include "platform/widgets/speed_button.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vellora {

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    KeepMouseToItself(this);
    // With NoFocus, clicking the button never takes the focus. WA_Hover delivers hover events, so
    // the style can draw the hovered state.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFont(CaptionFont(11));
    SetSkinSection(this, SkinSection::SpeedButton);
}

void SpeedButton::setGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

void SpeedButton::setGlyphSide(GlyphSide side) {
    side_ = side;
    update();
}

QSize SpeedButton::sizeHint() const {
    return {40, 40};
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (isDown()) option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const QString caption = ShownCaption(text());
    const int captionWidth = caption.isEmpty() ? 0 : CaptionLineWidth(caption, font());
    // The 4-pixel gap is used only when both a glyph and a caption are shown.
    const int gap = glyph_.isNull() || caption.isEmpty() ? 0 : 4;
    const int glyphWidth = glyph_.isNull() ? 0 : glyph_.width();
    const int contentWidth = glyphWidth + gap + captionWidth;
    const int shift = isDown() ? 1 : 0;
    // For a 40-wide button with a 16-wide glyph and a 10-wide caption, the content is 30 wide and
    // starts at 5. Content wider than the button starts at a negative left and is cut at both
    // sides.
    int left = (width() - contentWidth) / 2 + shift;
    // With the glyph on the right, the caption comes first and the glyph follows after the gap.
    const int glyphLeft = side_ == GlyphSide::Left ? left : left + captionWidth + gap;
    const int captionLeft = side_ == GlyphSide::Left ? left + glyphWidth + gap : left;

    if (!glyph_.isNull()) {
        painter.drawPixmap(glyphLeft, (height() - glyph_.height()) / 2 + shift, glyph_);
    }
    if (!caption.isEmpty()) {
        painter.setFont(font());
        // The caption turns grey when the button is disabled.
        painter.setPen(isEnabled() ? QColor(24, 27, 31) : QColor(140, 144, 150));
        painter.drawText(QRect(captionLeft, shift, captionWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         caption);
    }
}

}  // namespace vellora
