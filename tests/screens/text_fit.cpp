/*
 * Finds texts that stand outside their control or any container up to the window, that wrap badly,
 * or that share painted pixels with a sibling, as well as status bar panel texts outside their
 * panel. TextOffenders walks every shown child of the window and asks TextRectOf where its text is
 * drawn. TextRectOf dispatches by control kind to helpers that rebuild the control's own layout
 * measure, and that rectangle is then compared with the rendered images. Texts that siblings
 * stacked above cover entirely are skipped.
 */
#include "screens/text_fit.h"

#include "platform/widgets/combo_box.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/label.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/text_metrics.h"
#include "screens/line_breaks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <optional>
#include <vector>

namespace vellora::screens {

namespace {

// The letters and digits of a line: a dash that ends a scale's number is the
// scale's tick mark, drawn to meet the scale, and blanks draw nothing.
QString Letters(const QString& line) {
    // Trims from both ends every character that is not a letter or digit, so "  20 -" gives "20";
    // a line with neither gives an empty string.
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && !line[first].isLetterOrNumber()) ++first;
    while (last > first && !line[last - 1].isLetterOrNumber()) --last;
    return line.mid(first, last - first);
}

// Where a text's lines stand by the measure the control lays them out with:
// each line as wide as its advance, set one under the other from `top` with
// the given line height, placed across `box` as the control aligns it.
QRect Measured(const QStringList& lines, const QFont& font, const QRect& box, int top, int lineHeight,
               Qt::Alignment alignment, bool lettersOnly = false) {
    // Starts as a null rectangle, which the |= union ignores, so the result stays null when every
    // line is blank.
    QRect measured;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A blank line adds nothing but still takes its slot, since each line's top is top plus
        // its index times lineHeight.
        if (line.trimmed().isEmpty()) continue;
        int left = box.left();
        const int advance = CaptionLineWidth(line, font);
        // Example: a 100 px box at left 0 and a 40 px advance give left 30 when centred, or 60
        // when right-aligned.
        if (alignment & Qt::AlignHCenter) left += (box.width() - advance) / 2;
        if (alignment & Qt::AlignRight) left = box.right() + 1 - advance;
        if (!lettersOnly) {
            measured |= QRect(left, top + i * lineHeight, advance, lineHeight);
            continue;
        }
        const QString letters = Letters(line);
        if (letters.isEmpty()) continue;
        // Only the letters' span counts, shifted right by the advance of what precedes their first
        // occurrence in the line.
        const int before = CaptionLineWidth(line.left(line.indexOf(letters)), font);
        measured |= QRect(left + before, top + i * lineHeight, CaptionLineWidth(letters, font), lineHeight);
    }
    return measured;
}

// A one-line text drawn by the style: as wide as its advance, as high as its
// glyphs reach, centred vertically in `box` unless aligned to the top.
QRect StyleTextBox(const QString& text, const QFont& font, const QRect& box, Qt::Alignment alignment) {
    // Top-aligned text has its baseline one ascent below the box's top; otherwise the font's
    // height is centred, so box top 10, height 30, font height 16 and ascent 13 give baseline 30.
    // The tight glyph box sets the height, and Measured with line height 0 supplies only the
    // horizontal span.
    const QFontMetrics metrics(font);
    const QString shown = ShownCaption(text);
    const QRect glyphs = metrics.tightBoundingRect(shown);
    const int baseline = (alignment & Qt::AlignTop) ? box.top() + metrics.ascent()
                                                    : box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect line = Measured({shown}, font, box, 0, 0, alignment);
    return {line.left(), baseline + glyphs.top(), line.width(), glyphs.height()};
}

std::optional<QRect> LabelText(const Label& label, bool lettersOnly = false) {
    // Nothing for a blank caption. Otherwise, a word-wrapped label's lines come from wrapping to
    // its width, and other labels' lines come from their explicit line breaks, stacked by the
    // caption line height inside the label's rect.
    const QString shown = ShownCaption(label.caption());
    if (shown.trimmed().isEmpty()) return std::nullopt;
    // As the label draws: its lines on the font's own baseline.
    const QStringList lines = label.wordWrap() ? WrapCaption(shown, label.font(), label.width()) : CaptionLines(shown);

    const CaptionLine line = CaptionLineMetrics(label.font());
    return Measured(lines, label.font(), label.rect(), 0, line.height, label.alignment(), lettersOnly);
}

// A word-wrapped label's paragraphs as it draws them, each with the lines
// the wrap broke it into.
QList<QStringList> WrappedParagraphs(const Label& label) {
    // Each explicit line of the caption is wrapped on its own to the label's width, as a separate
    // paragraph.
    QList<QStringList> paragraphs;
    for (const QString& paragraph : CaptionLines(ShownCaption(label.caption()))) {
        paragraphs << WrapCaption(paragraph, label.font(), label.width());
    }
    return paragraphs;
}

std::optional<QRect> ButtonText(const QAbstractButton& button, QStyle::SubElement contents) {
    if (ShownCaption(button.text()).trimmed().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The style's contents rectangle for the given subelement is the text's room. Push buttons
    // centre the text; radio buttons and check boxes set it left and vertically centred.
    const QRect box = button.style()->subElementRect(contents, &option, &button);
    const Qt::Alignment alignment = qobject_cast<const QPushButton*>(&button) != nullptr
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    return StyleTextBox(button.text(), button.font(), box, alignment);
}

std::optional<QRect> SpeedButtonText(const SpeedButton& button) {
    const QString caption = ShownCaption(button.text());
    if (caption.isEmpty()) return std::nullopt;
    // Centred in the whole button rect rather than in a style subelement.
    return StyleTextBox(caption, button.font(), button.rect(), Qt::AlignCenter);
}

std::optional<QRect> StaticTextText(const StaticText& text) {
    if (ShownCaption(text.caption()).trimmed().isEmpty()) return std::nullopt;
    // Inset by 1 px on every side before centring.
    return StyleTextBox(text.caption(), text.font(), text.rect().adjusted(1, 1, -1, -1), Qt::AlignCenter);
}

std::optional<QRect> ComboText(const QComboBox& combo) {
    if (combo.currentText().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    // The edit field subcontrol is the text's room; when the combo has a line edit, the text is
    // measured in that edit's font.
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFont font = combo.lineEdit() != nullptr ? combo.lineEdit()->font() : combo.font();
    return StyleTextBox(combo.currentText(), font, field, Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<QRect> LineEditText(const QLineEdit& edit) {
    if (edit.text().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    const QRect box = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return StyleTextBox(edit.text(), edit.font(), box, edit.alignment());
}

// What a control paints, itself and its children, on a transparent ground.
QImage Painted(const QWidget& control) {
    // render needs a non-const widget. Without DrawWindowBackground, only what the control and its
    // children paint lands on the image, so untouched pixels stay fully transparent.
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget&>(control).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A pixel drawn solidly enough to be seen, not an anti-aliased fringe.
bool Solid(const QImage& image, QPoint p) {
    // Points outside the image count as not drawn.
    return image.rect().contains(p) && qAlpha(image.pixel(p)) > 128;
}

QString PathOf(const QWidget& control, const QWidget& window) {
    // Object names joined with slashes from the control up to, but not including, the window, as
    // in "sPanel3/imSlider".
    QString path = control.objectName();
    for (const QWidget* w = control.parentWidget(); w != nullptr && w != &window; w = w->parentWidget()) {
        path = w->objectName() + QLatin1Char('/') + path;
    }
    return path;
}

void CheckStatusBar(const StatusBar& bar, const QString& path, QStringList& offenders) {
    const std::vector<QRect> places = bar.panelPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString text = bar.panelText(static_cast<int>(i));
        // As the bar draws it: 4 px in from the panel's left, 3 from its right.
        const QRect room = places[i].adjusted(4, 1, -3, 0);
        if (text.isEmpty()) continue;
        const QRect box = StyleTextBox(text, bar.font(), room, Qt::AlignLeft | Qt::AlignVCenter);
        if (!room.contains(box)) {
            offenders << QStringLiteral("%1 panel %2 \"%3\" %4 outside its panel %5")
                             .arg(path).arg(i).arg(text, DescribeRect(box), DescribeRect(room));
        }
    }
}

// The controls of the same parent stacked above `control`.
std::vector<const QWidget*> StackedAbove(const QWidget& control, const QWidget& window) {
    // Relies on a parent's children list running in stacking order, so the shown non-window
    // widgets after the control are the ones drawn over it.
    std::vector<const QWidget*> above;
    bool passed = false;
    for (const QObject* child : control.parentWidget()->children()) {
        if (child == &control) {
            passed = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (passed && sibling != nullptr && !sibling->isWindow() && IsShown(*sibling, window)) above.push_back(sibling);
    }
    return above;
}

}  // namespace

bool IsShown(const QWidget& control, const QWidget& window) {
    // The window itself always counts; any other control must be visible relative to the window
    // and have a non-empty size.
    return &control == &window || (control.isVisibleTo(&window) && !control.size().isEmpty());
}

QString DescribeRect(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString TextOf(const QWidget& control) {
    // The raw text put into offender lines; empty for control kinds not listed here.
    if (const auto* label = qobject_cast<const Label*>(&control)) return label->caption();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* text = qobject_cast<const StaticText*>(&control)) return text->caption();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    return {};
}

std::optional<QRect> TextRectOf(const QWidget& control) {
    // The rectangle where the control draws its text, in the control's own coordinates; nothing
    // for a blank text or for a kind not listed.
    if (const auto* label = qobject_cast<const Label*>(&control)) return LabelText(*label);
    if (const auto* button = qobject_cast<const SpeedButton*>(&control)) return SpeedButtonText(*button);
    if (const auto* button = qobject_cast<const QRadioButton*>(&control)) {
        return ButtonText(*button, QStyle::SE_RadioButtonContents);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) return ButtonText(*box, QStyle::SE_CheckBoxContents);
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonText(*button, QStyle::SE_PushButtonContents);
    }
    if (const auto* text = qobject_cast<const StaticText*>(&control)) return StaticTextText(*text);
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return ComboText(*combo);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        // The typing field of a combo box is the combo box's text.
        if (qobject_cast<const QComboBox*>(edit->parentWidget()) != nullptr) return std::nullopt;
        return LineEditText(*edit);
    }
    return std::nullopt;
}

QStringList TextOffenders(const QWidget& window) {
    QStringList offenders;
    QHash<const QWidget*, QImage> painted;
    // Renders a widget on its first request and keeps the image for the rest of the call, since
    // the same siblings are checked against many texts.
    const auto paintedOf = [&painted](const QWidget& w) -> const QImage& {
        auto found = painted.find(&w);
        if (found == painted.end()) found = painted.insert(&w, Painted(w));
        return *found;
    };
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        // Hidden controls and separate windows such as dialogs are skipped. findChildren does not
        // return the window itself, so the window is never checked.
        if (!IsShown(*control, window) || control->isWindow()) continue;
        const QString path = PathOf(*control, window);
        // A status bar's panels are checked here, and the bar still goes on to the generic text
        // checks.
        if (const auto* bar = qobject_cast<const StatusBar*>(control)) CheckStatusBar(*bar, path, offenders);
        const std::optional<QRect> text = TextRectOf(*control);
        if (!text) continue;
        // A text that controls stacked above it cover wholly is not seen at all.
        const QImage& mine = paintedOf(*control);
        const std::vector<const QWidget*> above = StackedAbove(*control, window);
        // Stays true only while every solid pixel of the text is also solid in some sibling above,
        // tested in the parent's coordinates. A text with no solid pixel counts as covered.
        bool covered = true;
        for (int y = text->top(); y <= text->bottom() && covered; ++y) {
            for (int x = text->left(); x <= text->right() && covered; ++x) {
                if (!Solid(mine, QPoint(x, y))) continue;
                const QPoint inParent = QPoint(x, y) + control->pos();
                covered = std::any_of(above.begin(), above.end(), [&](const QWidget* sibling) {
                    return Solid(paintedOf(*sibling), inParent - sibling->pos());
                });
            }
        }
        if (covered) continue;
        const QString what = QStringLiteral("%1 \"%2\" %3").arg(path, TextOf(*control), DescribeRect(*text));
        if (!control->rect().contains(*text)) {
            offenders << what + QStringLiteral(" outside its control ") + DescribeRect(control->rect());
        }
        if (const auto* label = qobject_cast<const Label*>(control); label != nullptr && label->wordWrap()) {
            // Each bad break found in the wrapped paragraphs adds its own line.
            for (const QString& bad : BadLineBreaks(WrappedParagraphs(*label))) {
                offenders << what + QStringLiteral(" wraps ") + bad;
            }
        }
        // Inside every container up to the window.
        QRect inContainer = text->translated(control->pos());
        for (const QWidget* container = control->parentWidget(); container != nullptr;
             container = container->parentWidget()) {
            if (!container->rect().contains(inContainer)) {
                offenders << what + QStringLiteral(" outside ") + container->objectName() + QLatin1Char(' ') +
                                 DescribeRect(container->rect());
                break;
            }
            if (container == &window || container->isWindow()) break;
            inContainer.translate(container->pos());
        }
        // Clear of the visible controls beside it: no pixel of its text is
        // also a pixel another control paints. A control docked to fill its
        // parent is the ground the texts stand on.
        const auto* label = qobject_cast<const Label*>(control);
        // Labels are checked by their letters and digits only, so scale tick dashes meant to meet
        // the scale and blank runs cannot count as running into a neighbour.
        const std::optional<QRect> letters = label != nullptr ? LabelText(*label, true) : text;
        if (!letters) continue;
        const QRect inParent = letters->translated(control->pos());
        // Only direct children of the same parent are compared, and only where their geometries
        // intersect the text.
        for (const QWidget* sibling : control->parentWidget()->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == control || sibling->isWindow() || !IsShown(*sibling, window)) continue;
            if (AlignOf(sibling) == Align::Client) continue;
            const QRect shared = inParent & sibling->geometry();
            if (shared.isEmpty()) continue;
            const QImage& theirs = paintedOf(*sibling);
            bool overlaps = false;
            for (int y = shared.top(); y <= shared.bottom() && !overlaps; ++y) {
                for (int x = shared.left(); x <= shared.right() && !overlaps; ++x) {
                    // An overlap needs one pixel that is solid in both images, each read at the
                    // point minus its own widget's position.
                    overlaps = Solid(mine, QPoint(x, y) - control->pos()) && Solid(theirs, QPoint(x, y) - sibling->pos());
                }
            }
            if (overlaps) offenders << what + QStringLiteral(" runs into ") + sibling->objectName();
        }
    }
    return offenders;
}

}  // namespace vellora::screens
