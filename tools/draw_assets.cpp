// Draws the program's own pictures and its alarm sound into assets/ (or the
// folder given as the first argument). The results are committed; run this
// only to change them:  QT_QPA_PLATFORM=offscreen build/draw_assets assets

#include "platform/widgets/text_metrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

using vellora::CaptionFont;

// Set once in main before anything is saved; every output path is built under it.
QString outDir;

// The name may contain subfolders such as skin/ or image/, so the parent folder is created first.
// A null format lets Qt pick it from the suffix. A failed save is only reported, and the run goes
// on.
void Save(const QImage& image, const QString& name, const char* format = nullptr, int quality = -1) {
    const QString path = outDir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format, quality)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Premultiplied ARGB, transparent unless a fill is given, so pictures drawn on it keep soft
// antialiased edges.
QImage Canvas(int w, int h, QColor fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// --- Skin ---

QImage BrushedMetal() {
    constexpr int kSize = 256;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    // A fixed seed makes every run produce the same pixels, so redrawing the assets does not
    // change the committed file.
    QRandomGenerator random(20240611);
    for (int y = 0; y < kSize; ++y) {
        // Each row carries a streak of its own brightness, with fine grain
        // drawn out along it: the look of metal brushed from side to side.
        const double streak = (random.generateDouble() - 0.5) * 7.0;
        double grain = 0.0;
        for (int x = 0; x < kSize; ++x) {
            // Each pixel keeps 90% of the previous grain and adds noise within plus or minus 1.1.
            // Neighbours along a row are therefore alike, while rows differ.
            grain = grain * 0.9 + (random.generateDouble() - 0.5) * 2.2;
            // The base grey is 219; the clamp keeps the sum a valid channel value.
            const int v = std::clamp(static_cast<int>(std::lround(219 + streak + grain)), 0, 255);
            // A slightly cooler blue channel and warmer red give the grey a faint blue tint.
            image.setPixel(x, y, qRgb(v - 2, v, v + 3));
        }
    }
    return image;
}

QImage ComboArrow() {
    QImage image = Canvas(9, 5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 57, 63));
    // A downward triangle across the full 9 px width with its tip at the bottom centre.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)}));
    return image;
}

// --- Pictures of the window ---

void DrawLoudspeaker(QPainter& p, QRectF box, QColor colour) {
    // Every point is a fraction of the box width, used for both axes, so the box is treated as
    // square and the shape scales with it.
    const double s = box.width();
    const double x = box.left();
    const double y = box.top();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A rectangle from 0.12 to 0.32 of the width, widening into a cone that reaches from 0.14 to
    // 0.86 of the height at 0.56.
    QPolygonF body({QPointF(x + 0.12 * s, y + 0.36 * s), QPointF(x + 0.32 * s, y + 0.36 * s),
                    QPointF(x + 0.56 * s, y + 0.14 * s), QPointF(x + 0.56 * s, y + 0.86 * s),
                    QPointF(x + 0.32 * s, y + 0.64 * s), QPointF(x + 0.12 * s, y + 0.64 * s)});
    p.drawPolygon(body);
}

QImage LoudspeakerOff(int size, int content) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the content square in the canvas: size 55 with content 34 gives an offset of 10.5.
    const double off = (size - content) / 2.0;
    const QRectF box(off, off, content, content);
    DrawLoudspeaker(p, box, QColor(70, 76, 84));
    QPen cross(QColor(214, 32, 32), content * 0.09, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    // Two round-capped strokes from 0.66 to 0.92 of the content width cross as an X to the right
    // of the cone.
    p.drawLine(QPointF(off + content * 0.66, off + content * 0.34), QPointF(off + content * 0.92, off + content * 0.66));
    p.drawLine(QPointF(off + content * 0.66, off + content * 0.66), QPointF(off + content * 0.92, off + content * 0.34));
    return image;
}

QImage LoudspeakerOn(int size) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawLoudspeaker(p, QRectF(0, 0, size, size), QColor(70, 76, 84));
    QPen wave(QColor(30, 130, 60), size * 0.08, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    // Arcs of radius 0.18 and 0.32 of the size, centred on the cone's mouth at 0.56. Angles are in
    // sixteenths of a degree, so -45 to +45 degrees opens towards the right.
    for (double r : {0.18, 0.32}) {
        const QRectF arc(size * (0.56 - r), size * (0.5 - r), size * 2 * r, size * 2 * r);
        p.drawArc(arc, -45 * 16, 90 * 16);
    }
    return image;
}

QImage InformationSign() {
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the disc's centre, which gives a highlight
    // there.
    QRadialGradient fill(QPointF(12, 10), 20);
    fill.setColorAt(0, QColor(96, 165, 240));
    fill.setColorAt(1, QColor(22, 86, 178));
    p.setPen(QPen(QColor(16, 60, 130), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A dot above a rounded bar forms the letter i.
    p.drawEllipse(QRectF(14, 7.5, 4.5, 4.5));
    p.drawRoundedRect(QRectF(14, 14, 4.5, 11.5), 1.5, 1.5);
    return image;
}

QImage Logo(int w, int h, QColor from, QColor to, QColor wave, const QString& word, int px) {
    QImage image = Canvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Inset by half a pixel so the antialiased edge of the rounded rectangle stays inside the
    // image.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.18, h * 0.18);
    // Two beams between a transmitter and a receiver, the detector's idea.
    p.setPen(QPen(wave, h * 0.06));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(w * 0.05, h * 0.78);
    // One wave across 5% to 95% of the width in the lower part, below the word.
    path.cubicTo(w * 0.35, h * 0.58, w * 0.65, h * 0.98, w * 0.95, h * 0.78);
    p.drawPath(path);
    p.setPen(Qt::white);
    QFont font = CaptionFont(px, true);
    // Letter spacing is 8% of the pixel size: 14 px text gets about 1.1 px between letters.
    font.setLetterSpacing(QFont::AbsoluteSpacing, px * 0.08);
    p.setFont(font);
    // The text is centred in the top 72% of the height, above the wave.
    p.drawText(QRectF(0, 0, w, h * 0.72), Qt::AlignCenter, word);
    return image;
}

QImage Slider() {
    QImage image = Canvas(103, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // An arrowhead pointing left from x 0 to 20, followed by a 6 px shaft that overlaps it by one
    // pixel and runs to the right edge.
    p.drawPolygon(QPolygonF({QPointF(0, 9), QPointF(20, 0.5), QPointF(20, 17.5)}));
    p.drawRect(QRectF(19, 6, 84, 6));
    return image;
}

QImage ScaleMark() {
    QImage image = Canvas(7, 62);
    QPainter p(&image);
    p.fillRect(QRect(5, 0, 2, 62), QColor(40, 44, 50));
    // A tick every 10 px from y 0 to 60, seven in all, left of the 2 px spine.
    for (int y = 0; y < 62; y += 10) p.fillRect(QRect(1, y, 4, 1), QColor(40, 44, 50));
    return image;
}

QImage ThresholdLine() {
    QImage image = Canvas(230, 3);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 230, 3), QColor(220, 24, 24));
    return image;
}

QImage UstScale() {
    QImage image = Canvas(481, 25, QColor(245, 246, 247));
    QPainter p(&image);
    // A 48 px red zone at each end and green between them; 481 - 2*48 leaves 385 px of green.
    const int zone = 48;
    QLinearGradient red(0, 0, 0, 25);
    red.setColorAt(0, QColor(240, 90, 90));
    red.setColorAt(1, QColor(196, 20, 20));
    QLinearGradient green(0, 0, 0, 25);
    green.setColorAt(0, QColor(90, 210, 130));
    green.setColorAt(1, QColor(3, 166, 74));
    p.fillRect(QRect(0, 4, zone, 14), red);
    p.fillRect(QRect(481 - zone, 4, zone, 14), red);
    p.fillRect(QRect(zone, 4, 481 - 2 * zone, 14), green);
    p.setPen(QColor(40, 44, 50));
    // A tick every 24 px gives 21 ticks from 0 to 480. Those at multiples of 120 (0, 120, 240,
    // 360, 480) run to y 24 instead of 21.
    for (int x = 0; x <= 480; x += 24) p.drawLine(x, 18, x, x % 120 == 0 ? 24 : 21);
    p.drawRect(QRect(0, 4, 480, 14));
    return image;
}

QImage AppIcon(int size) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(232, 234, 237));
    fill.setColorAt(1, QColor(160, 166, 174));
    // The pen and corner radii scale with the size: 1 px at 32 and 2 px at 64.
    p.setPen(QPen(QColor(90, 96, 104), s / 32));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.16, s * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    // Two blocks at the sides with a curved beam between them.
    p.drawRect(QRectF(s * 0.12, s * 0.3, s * 0.14, s * 0.4));
    p.drawRect(QRectF(s * 0.74, s * 0.3, s * 0.14, s * 0.4));
    p.setPen(QPen(QColor(3, 166, 74), s / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath beam;
    beam.moveTo(s * 0.28, s * 0.5);
    beam.cubicTo(s * 0.42, s * 0.28, s * 0.58, s * 0.72, s * 0.72, s * 0.5);
    p.drawPath(beam);
    return image;
}

// --- Glyph bitmaps read from image/ ---

// A 24-bit bitmap whose lower-left pixel colour (the key) reads as transparent.
const QColor kGlyphKey(255, 0, 255);

void SaveGlyph(const QImage& picture, const QString& name) {
    // The glyph starts filled with the key colour, so anything the picture leaves uncovered reads
    // as transparent.
    QImage glyph(picture.size(), QImage::Format_RGB32);
    glyph.fill(kGlyphKey);
    // Only fully covered pixels are kept, so no pixel blends into the key.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Alpha of 128 or more counts as covered and keeps its colour without alpha; lower
            // alpha stays as key.
            if (c.alpha() >= 128) glyph.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue()));
        }
    }
    // The lower-left pixel is forced to the key even when the picture covers it, since readers
    // take the key from that pixel.
    glyph.setPixelColor(0, glyph.height() - 1, kGlyphKey);
    // Converted to RGB888 so the BMP is written with 24 bits per pixel.
    Save(glyph.convertToFormat(QImage::Format_RGB888), QStringLiteral("image/") + name, "BMP");
}

using FlagPainter = std::function<void(QPainter&, const QRect&)>;

void Stripes(QPainter& p, const QRect& r, std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        if (vertical) {
            // Edges are computed as width*i/n in integers, so the stripes tile without gaps: 26 px
            // in three gives edges 0, 8, 17, 26.
            const int x0 = r.left() + r.width() * i / n;
            const int x1 = r.left() + r.width() * (i + 1) / n;
            p.fillRect(QRect(x0, r.top(), x1 - x0, r.height()), c);
        } else {
            // Height 18 in three gives edges 0, 6, 12, 18; in two it splits at 9.
            const int y0 = r.top() + r.height() * i / n;
            const int y1 = r.top() + r.height() * (i + 1) / n;
            p.fillRect(QRect(r.left(), y0, r.width(), y1 - y0), c);
        }
        ++i;
    }
}

QImage Flag(const FlagPainter& paint) {
    QImage image = Canvas(28, 28);
    QPainter p(&image);
    // The 26 by 18 flag sits at (1, 5) on the 28 px square. The clip keeps each painter inside it;
    // the border drawn after the clip is lifted frames it.
    const QRect r(1, 5, 26, 18);
    p.setClipRect(r);
    paint(p, r);
    p.setClipping(false);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel because a 1 px outline drawn on a QRect covers its right and bottom
    // edges plus one.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return image;
}

void DrawStar(QPainter& p, QPointF centre, double radius, QColor colour) {
    QPolygonF star;
    // Ten points alternate between the outer radius and 0.4 of it, 36 degrees apart, starting
    // straight up at -pi/2.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.4;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(star);
}

void Flags() {
    const QColor red(206, 17, 38), white(Qt::white), blue(0, 57, 166), navy(1, 33, 105);
    const QColor yellow(255, 205, 0), green(0, 146, 70), black(Qt::black);
    struct {
        const char* name;
        FlagPainter paint;
    } flags[] = {
        {"28flag_russia.bmp", [&](QPainter& p, const QRect& r) { Stripes(p, r, {white, blue, red}, false); }},
        {"28flag_germany.bmp", [&](QPainter& p, const QRect& r) { Stripes(p, r, {black, red, yellow}, false); }},
        {"28flag_france.bmp", [&](QPainter& p, const QRect& r) { Stripes(p, r, {blue, white, red}, true); }},
        {"28flag_italy.bmp", [&](QPainter& p, const QRect& r) { Stripes(p, r, {green, white, red}, true); }},
        {"28flag_serbia.bmp", [&](QPainter& p, const QRect& r) { Stripes(p, r, {red, blue, white}, false); }},
        {"flag_croatia.bmp",
         [&](QPainter& p, const QRect& r) {
             Stripes(p, r, {red, white, blue}, false);
             // A 2 by 2 checker of 3 px squares: i%3 is zero for i 0 and 3, so the diagonal
             // squares are red and the other two white.
             for (int i = 0; i < 4; ++i) p.fillRect(QRect(11 + (i % 2) * 3, 9 + (i / 2) * 3, 3, 3), i % 3 ? white : red);
         }},
        {"28flag_spain.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(r, red);
             // The middle half is yellow: height 18 gives a 9 px band starting 4 px down.
             p.fillRect(QRect(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2), yellow);
         }},
        {"28flag_portugal.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(QRect(r.left(), r.top(), 10, r.height()), QColor(4, 106, 56));
             p.fillRect(QRect(r.left() + 10, r.top(), r.width() - 10, r.height()), red);
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(yellow, 1.5));
             p.setBrush(Qt::NoBrush);
             // The circle is centred on the boundary between the green and red fields at x + 10.
             p.drawEllipse(QPointF(r.left() + 10, r.center().y() + 0.5), 4, 4);
         }},
        {"28flag_czech.bmp",
         [&](QPainter& p, const QRect& r) {
             Stripes(p, r, {white, red}, false);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(17, 69, 126));
             // The triangle runs from both left corners to a point 13 px in at mid-height. One
             // pixel is added to bottomLeft because QRect's bottom is top + height - 1.
             p.drawPolygon(QPolygon({r.topLeft(), QPoint(r.left() + 13, r.top() + 9), r.bottomLeft() + QPoint(0, 1)}));
         }},
        {"flag_sweden.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(r, QColor(0, 106, 167));
             p.fillRect(QRect(r.left(), r.top() + 7, r.width(), 4), QColor(254, 204, 0));
             p.fillRect(QRect(r.left() + 8, r.top(), 4, r.height()), QColor(254, 204, 0));
         }},
        {"28flag_great_britain.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(r, navy);
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(white, 4));
             // The white diagonals go first and the thinner red ones over them. The +1 offsets
             // reach the rectangle's outer corners.
             p.drawLine(r.topLeft(), r.bottomRight() + QPoint(1, 1));
             p.drawLine(r.bottomLeft() + QPoint(0, 1), r.topRight() + QPoint(1, 0));
             p.setPen(QPen(QColor(200, 16, 46), 1.5));
             p.drawLine(r.topLeft(), r.bottomRight() + QPoint(1, 1));
             p.drawLine(r.bottomLeft() + QPoint(0, 1), r.topRight() + QPoint(1, 0));
             p.setRenderHint(QPainter::Antialiasing, false);
             // A 6 px white cross with a 4 px red cross inside it, drawn without antialiasing so
             // the bars have sharp edges.
             p.fillRect(QRect(r.left(), r.top() + 6, r.width(), 6), white);
             p.fillRect(QRect(r.left() + 10, r.top(), 6, r.height()), white);
             p.fillRect(QRect(r.left(), r.top() + 7, r.width(), 4), QColor(200, 16, 46));
             p.fillRect(QRect(r.left() + 11, r.top(), 4, r.height()), QColor(200, 16, 46));
         }},
        {"28flag_china.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(r, QColor(222, 41, 16));
             p.setRenderHint(QPainter::Antialiasing);
             DrawStar(p, QPointF(r.left() + 5.5, r.top() + 5.5), 3.6, yellow);
         }},
        {"28flag_south_korea.bmp",
         [&](QPainter& p, const QRect& r) {
             p.fillRect(r, white);
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             // A 10 px disc around the centre.
             const QRectF disc(r.center().x() - 4.5, r.center().y() - 4.5, 10, 10);
             p.setBrush(QColor(205, 46, 58));
             // Pie angles run counter-clockwise from 3 o'clock in sixteenths of a degree, so red
             // fills the top half and blue the bottom.
             p.drawPie(disc, 0, 180 * 16);
             p.setBrush(QColor(0, 71, 160));
             p.drawPie(disc, 180 * 16, 180 * 16);
             p.setPen(QPen(black, 1));
             for (int i = 0; i < 3; ++i) {
                 // Three short parallel strokes, 2 px apart, in the top-left and bottom-right
                 // corners.
                 p.drawLine(r.left() + 3, r.top() + 3 + i * 2, r.left() + 7, r.top() + 1 + i * 2);
                 p.drawLine(r.right() - 6, r.bottom() - 5 + i * 2, r.right() - 2, r.bottom() - 3 + i * 2);
             }
         }},
    };
    // Each flag is framed by Flag and saved as a keyed glyph under image/.
    for (const auto& flag : flags) SaveGlyph(Flag(flag.paint), QString::fromLatin1(flag.name));
}

// --- The alarm sound ---

void AlarmSound() {
    // Two alternating tones, a siren that is easy to tell from any desktop
    // sound, 16-bit mono.
    constexpr int kRate = 22050;
    constexpr double kSeconds = 1.2;
    // 22050 samples per second for 1.2 s gives 26460 samples; each 16-bit sample takes two bytes.
    const int samples = static_cast<int>(kRate * kSeconds);
    QByteArray pcm(samples * 2, '\0');
    double phase = 0.0;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The tone switches every 0.15 s, giving four high-low pairs in 1.2 s.
        const double frequency = std::fmod(t, 0.3) < 0.15 ? 1046.5 : 784.0;
        // The phase is accumulated rather than computed from t, so the wave stays continuous when
        // the frequency switches.
        phase += 2 * std::numbers::pi * frequency / kRate;
        // The smallest of the three factors ramps the sound in over the first 10 ms and out over
        // the last 20 ms, so neither end starts or stops abruptly.
        const double fade = std::min({1.0, t / 0.01, (kSeconds - t) / 0.02});
        // A third harmonic at a quarter amplitude. Dividing by 1.25 keeps the sum within plus or
        // minus 1, so the peak is at most 0.55 of full scale, about 18022.
        const double value = 0.55 * fade * (std::sin(phase) + 0.25 * std::sin(3 * phase)) / 1.25;
        qToLittleEndian<qint16>(static_cast<qint16>(std::lround(value * 32767)), pcm.data() + 2 * i);
    }
    QByteArray wav;
    // WAV stores its header fields little-endian.
    const auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    const auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus the samples.
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    // The PCM fmt chunk: 16 bytes long, format 1, one channel, the sample rate, a byte rate of
    // twice the rate, blocks of 2 bytes and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    QFile file(outDir + QStringLiteral("/Alarm1.wav"));
    // A failed open or a short write is reported, and the program goes on.
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
        std::fprintf(stderr, "cannot write Alarm1.wav\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A QGuiApplication is created so that painting and fonts work, including under the offscreen
    // platform.
    QGuiApplication app(argc, argv);
    // The first argument, if any, replaces the default assets folder.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");

    Save(BrushedMetal(), QStringLiteral("skin/brushed_metal.png"));
    Save(ComboArrow(), QStringLiteral("skin/combo_arrow.png"));

    Save(LoudspeakerOff(55, 34), QStringLiteral("forms/loudspeaker_off.png"));
    Save(InformationSign(), QStringLiteral("forms/about.png"));
    Save(Logo(88, 31, QColor(28, 62, 118), QColor(12, 34, 72), QColor(90, 200, 255), QStringLiteral("VELLORA"), 14),
         QStringLiteral("forms/vellora_logo.png"));
    Save(Logo(161, 51, QColor(28, 62, 118), QColor(12, 34, 72), QColor(90, 200, 255), QStringLiteral("VELLORA"), 24),
         QStringLiteral("forms/vellora_about_logo.png"));
    // JPEG has no alpha, so the logo is converted to RGB32 and saved at quality 92.
    Save(Logo(270, 76, QColor(22, 104, 78), QColor(8, 58, 42), QColor(255, 170, 40), QStringLiteral("TESSARO"), 40)
             .convertToFormat(QImage::Format_RGB32),
         QStringLiteral("forms/tessaro_logo.jpg"), "JPG", 92);
    Save(Slider(), QStringLiteral("forms/slider.png"));
    Save(ScaleMark(), QStringLiteral("forms/scale_mark.png"));
    Save(ThresholdLine(), QStringLiteral("forms/threshold_line.png"));
    Save(UstScale(), QStringLiteral("forms/ust_scale.png"));
    Save(AppIcon(32), QStringLiteral("forms/app_icon_32.png"));
    Save(AppIcon(64), QStringLiteral("forms/app_icon_64.png"));

    // A 28 px canvas with 26 px content gives a 1 px margin on each side.
    SaveGlyph(LoudspeakerOff(28, 26), QStringLiteral("28music_off.bmp"));
    // Drawn at 26 px, then copied into 28 by 28 from (-1, -1). QImage::copy fills the area outside
    // the image with zeros, which is transparent, so the glyph gets a 1 px keyed border.
    SaveGlyph(LoudspeakerOn(26).copy(-1, -1, 28, 28), QStringLiteral("28music_on.bmp"));
    Flags();
    AlarmSound();
    // Write failures are only printed to stderr, and the exit status is 0 either way.
    return 0;
}
