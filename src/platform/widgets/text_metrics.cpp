/*
 * Turns caption strings into the sizes and lines a label lays out. FamilyOf picks the family once
 * per process and CaptionFont builds an unhinted font of it. A caption goes through ShownCaption
 * to drop accelerator marks, then through CaptionLines or WrapCaption to be split. MeasureCaption
 * then combines the widest line with the line height from CaptionLineMetrics, which prefers the
 * font's OS/2 Windows metrics over Qt's and caches them per font key.
 */
#include "platform/widgets/text_metrics.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vellora {

namespace {

// Where Debian's fonts-wine package puts its Tahoma-metric font.
constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// Registers every listed file but names the family after the first file that reports one, falling
// back to DejaVu Sans Condensed when none does.
QString LoadTahoma() {
    QString family;
    for (const char* file : kTahomaFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!families.isEmpty() && family.isEmpty()) family = families.first();
    }
    return family.isEmpty() ? QStringLiteral("DejaVu Sans Condensed") : family;
}

// usWinAscent and usWinDescent of the font's OS/2 table in pixels, rounded
// each; nothing when the font has no such table.
std::optional<CaptionLine> WindowsLineOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // Both 16-bit fields end at byte 78, so a shorter table cannot be read; a zero units-per-em
    // would leave no scale.
    if (os2.size() < 78 || raw.unitsPerEm() <= 0) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(os2.constData());
    const double scale = raw.pixelSize() / raw.unitsPerEm();
    const int ascent = static_cast<int>(std::lround(qFromBigEndian<quint16>(bytes + 74) * scale));
    const int descent = static_cast<int>(std::lround(qFromBigEndian<quint16>(bytes + 76) * scale));
    return CaptionLine{ascent, ascent + descent};
}

}  // namespace

QString FamilyOf(TypeFace face) {
    if (face == TypeFace::Verdana) return QStringLiteral("DejaVu Sans");
    // The static loads the font files once, on the first Tahoma request; Verdana requests never
    // load them.
    static const QString tahoma = LoadTahoma();
    return tahoma;
}

QFont CaptionFont(int pixelSize, bool bold, TypeFace face) {
    QFont font(FamilyOf(face));
    // Qt rejects a pixel size of 0 or less, so such sizes become 1.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Example: 9 pt is exactly 12 px, and 8 pt is 10.67 px, which rounds to 11.
int PointsToPixels(int points) {
    // MulDiv rounding, as the class library converts a point size.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QString ShownCaption(const QString& caption) {
    if (!caption.contains(QLatin1Char('&'))) return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A trailing single & has no next character and is kept: "a&" stays "a&", while "a&&b"
        // becomes "a&b".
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

CaptionLine CaptionLineMetrics(const QFont& font) {
    static QHash<QString, CaptionLine> known;
    const QString key = font.key();
    // Cached per font key, so each distinct font's table is read once.
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    CaptionLine line;
    if (const std::optional<CaptionLine> windows = WindowsLineOf(font)) {
        line = *windows;
    } else {
        const QFontMetricsF metrics(font);
        // Without an OS/2 table, ascent and height come from Qt's metrics, each rounded up to
        // whole pixels.
        line = {static_cast<int>(std::ceil(metrics.ascent())), static_cast<int>(std::ceil(metrics.height()))};
    }
    known.insert(key, line);
    return line;
}

int CaptionLineHeight(const QFont& font) { return CaptionLineMetrics(font).height; }

int CaptionLineWidth(const QString& line, const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(line)));
}

QStringList WrapCaption(const QString& shownCaption, const QFont& font, int width) {
    QStringList wrapped;
    for (const QString& paragraph : CaptionLines(shownCaption)) {
        qsizetype indent = 0;
        while (indent < paragraph.size() && paragraph[indent] == QLatin1Char(' ')) ++indent;
        QString line = paragraph.left(indent);
        bool lineHasWord = false;
        for (const QString& word : paragraph.mid(indent).split(QLatin1Char(' '))) {
            const QString candidate = lineHasWord ? line + QLatin1Char(' ') + word : line + word;
            // A line's first word is always taken, even when wider than width; runs of blanks
            // yield empty words, which keep the extra blanks while the line fits.
            if (!lineHasWord || CaptionLineWidth(candidate, font) <= width) {
                line = candidate;
            } else {
                wrapped.append(line);
                // A wrapped line starts with the word alone; only a paragraph's first line keeps
                // its indent.
                line = word;
            }
            lineHasWord = true;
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
