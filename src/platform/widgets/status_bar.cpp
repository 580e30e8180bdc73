/*
 * Implements a status bar split into panels of given widths, each with its own text.
 * StatusPanelPlaces computes the panel rectangles that paintEvent uses for both separators and
 * texts. Set the widths first: setPanelText ignores any index outside panelCount(). A press and
 * release on the bar form a click.
 */
#include "platform/widgets/status_bar.h"

#include "platform/skin/skin.h"
#include "platform/widgets/text_metrics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace vellora {

std::vector<QRect> StatusPanelPlaces(const std::vector<int>& widths, int barWidth, int barHeight) {
    std::vector<QRect> places;
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const bool last = i + 1 == widths.size();
        // The last panel takes whatever width is left, clamped at 0, and its own width is ignored.
        // Widths {100, 50, 80} in a 300-wide bar give panels starting at 0, 100 and 150, the last
        // 150 wide.
        const int width = last ? std::max(0, barWidth - left) : widths[i];
        places.emplace_back(left, 0, width, barHeight);
        left += width;
    }
    return places;
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    SetSkinSection(this, SkinSection::StatusBar);
}

void StatusBar::setPanelWidths(const std::vector<int>& widths) {
    // texts_ is padded to at least one entry per width and never trimmed, so paintEvent can index
    // a text for each place and texts survive when widths shrink.
    widths_ = widths;
    while (texts_.size() < static_cast<qsizetype>(widths_.size())) texts_.append(QString());
    update();
}

int StatusBar::panelWidth(int index) const {
    // An out-of-range index reads as width 0.
    return index >= 0 && index < panelCount() ? widths_[static_cast<std::size_t>(index)] : 0;
}

std::vector<QRect> StatusBar::panelPlaces() const {
    return StatusPanelPlaces(widths_, width(), height());
}

QString StatusBar::panelText(int index) const {
    return index >= 0 && index < texts_.size() ? texts_[index] : QString();
}

void StatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= panelCount()) return;
    texts_[index] = text;
    update();
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setFont(font());
    const std::vector<QRect> places = panelPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QRect& place = places[i];
        // Separators, a dark line on the panel's right edge and a light one just past it, are
        // drawn between panels only. Each runs from y = 3 to height - 3.
        if (i + 1 < places.size()) {
            painter.setPen(QColor(140, 145, 152));
            painter.drawLine(place.right(), 3, place.right(), height() - 3);
            painter.setPen(QColor(250, 250, 251));
            painter.drawLine(place.right() + 1, 3, place.right() + 1, height() - 3);
        }
        painter.setPen(QColor(29, 32, 36));
        // Text is inset 4 pixels at the left, 3 at the right and 1 at the top, and centred
        // vertically.
        painter.drawText(place.adjusted(4, 1, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         texts_[static_cast<qsizetype>(i)]);
    }
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.Press(event);
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.Release(this, event)) emit clicked();
}

}  // namespace vellora
