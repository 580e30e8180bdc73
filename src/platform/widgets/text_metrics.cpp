#include "platform/widgets/text_metrics.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vellora {

QFont CaptionFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int PointsToPixels(int points) {
    // MulDiv rounding, as the class library converts a point size.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QString ShownCaption(const QString& caption) {
    if (!caption.contains(QLatin1Char('&'))) return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;  // "&&" keeps one "&", "&x" keeps the "x"
        }
        shown.append(caption[i]);
    }
    return shown;
}

QStringList CaptionLines(const QString& shownCaption) {
    // Captions break their lines with CR LF or with LF CR alike; either pair is
    // one break.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\n|\r"));
    return shownCaption.split(lineBreak);
}

int CaptionLineHeight(const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

int CaptionLineWidth(const QString& line, const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(line)));
}

QStringList WrapCaption(const QString& shownCaption, const QFont& font, int width) {
    QStringList wrapped;
    for (const QString& paragraph : CaptionLines(shownCaption)) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line;
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || CaptionLineWidth(candidate, font) <= width) {
                line = candidate;
            } else {
                wrapped.append(line);
                line = word;
            }
        }
        wrapped.append(line);
    }
    return wrapped;
}

QSize MeasureCaption(const QString& caption, const QFont& font, int wrapWidth) {
    const QString shown = ShownCaption(caption);
    if (shown.isEmpty()) return {CaptionLineWidth(QStringLiteral(" "), font), CaptionLineHeight(font)};
    const QStringList lines = wrapWidth > 0 ? WrapCaption(shown, font, wrapWidth) : CaptionLines(shown);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, CaptionLineWidth(line, font));
    return {width, static_cast<int>(lines.size()) * CaptionLineHeight(font)};
}

}  // namespace vellora
