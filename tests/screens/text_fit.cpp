#include "screens/text_fit.h"

#include "platform/widgets/combo_box.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/image_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/text_metrics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <optional>

namespace vellora::screens {

namespace {

// A text of `size` placed in `box` as the control aligns it.
QRect Placed(QSize size, const QRect& box, Qt::Alignment alignment) {
    int left = box.left();
    if (alignment & Qt::AlignHCenter) left += (box.width() - size.width()) / 2;
    if (alignment & Qt::AlignRight) left = box.right() + 1 - size.width();
    int top = box.top();
    if (alignment & Qt::AlignVCenter) top += (box.height() - size.height()) / 2;
    return {QPoint(left, top), size};
}

// The text's size as the style draws a one-line widget text: Qt's own metrics.
QSize StyleTextSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = ShownCaption(text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

std::optional<QRect> LabelText(const Label& label) {
    const QString shown = ShownCaption(label.caption());
    if (shown.trimmed().isEmpty()) return std::nullopt;
    const QSize size = MeasureCaption(label.caption(), label.font(), label.wordWrap() ? label.width() : 0);
    return Placed(size, QRect(0, 0, label.width(), label.height()), label.alignment());
}

std::optional<QRect> ButtonText(const QAbstractButton& button, QStyle::SubElement contents) {
    if (ShownCaption(button.text()).trimmed().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect box = button.style()->subElementRect(contents, &option, &button);
    const Qt::Alignment alignment = qobject_cast<const QPushButton*>(&button) != nullptr
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    return Placed(StyleTextSize(button.text(), button.font()), box, alignment);
}

std::optional<QRect> SpeedButtonText(const SpeedButton& button) {
    const QString caption = ShownCaption(button.text());
    if (caption.isEmpty()) return std::nullopt;
    const QSize size(CaptionLineWidth(caption, button.font()), CaptionLineHeight(button.font()));
    return Placed(size, button.rect(), Qt::AlignCenter);
}

std::optional<QRect> StaticTextText(const StaticText& text) {
    if (ShownCaption(text.caption()).trimmed().isEmpty()) return std::nullopt;
    return Placed(StyleTextSize(text.caption(), text.font()), text.rect().adjusted(1, 1, -1, -1), Qt::AlignCenter);
}

std::optional<QRect> ComboText(const QComboBox& combo) {
    if (combo.currentText().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFont font = combo.lineEdit() != nullptr ? combo.lineEdit()->font() : combo.font();
    return Placed(StyleTextSize(combo.currentText(), font), field, Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<QRect> LineEditText(const QLineEdit& edit) {
    if (edit.text().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    const QRect box = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return Placed(StyleTextSize(edit.text(), edit.font()), box, edit.alignment());
}

bool IsShown(const QWidget& control, const QWidget& window) {
    return &control == &window || (control.isVisibleTo(&window) && !control.size().isEmpty());
}

// What a sibling covers: its text where it is a label (a label draws nothing
// else), its whole place otherwise.
std::optional<QRect> Body(const QWidget& sibling) {
    if (const auto* label = qobject_cast<const Label*>(&sibling)) {
        const std::optional<QRect> text = LabelText(*label);
        return text ? std::optional<QRect>(text->translated(sibling.pos())) : std::nullopt;
    }
    // A shape docked to fill its parent is the background the texts stand on;
    // a paint box is an invisible click area.
    if (AlignOf(&sibling) == Align::Client) return std::nullopt;
    if (qobject_cast<const PaintBox*>(&sibling) != nullptr) return std::nullopt;
    return sibling.geometry();
}

QString PathOf(const QWidget& control, const QWidget& window) {
    QString path = control.objectName();
    for (const QWidget* w = control.parentWidget(); w != nullptr && w != &window; w = w->parentWidget()) {
        path = w->objectName() + QLatin1Char('/') + path;
    }
    return path;
}

QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const Label*>(&control)) return label->caption();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* text = qobject_cast<const StaticText*>(&control)) return text->caption();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    return {};
}

QString Describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void CheckStatusBar(const StatusBar& bar, const QString& path, QStringList& offenders) {
    const std::vector<QRect> places = bar.panelPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString text = bar.panelText(static_cast<int>(i));
        // As the bar draws it: 4 px in from the panel's left, 3 from its right.
        const QRect room = places[i].adjusted(4, 1, -3, 0);
        if (!text.isEmpty() && StyleTextSize(text, bar.font()).width() > room.width()) {
            offenders << QStringLiteral("%1 panel %2 \"%3\" wider than its panel (%4 px)")
                             .arg(path).arg(i).arg(text).arg(room.width());
        }
    }
}

}  // namespace

std::optional<QRect> TextRectOf(const QWidget& control) {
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
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        if (!IsShown(*control, window) || control->isWindow()) continue;
        const QString path = PathOf(*control, window);
        if (const auto* bar = qobject_cast<const StatusBar*>(control)) CheckStatusBar(*bar, path, offenders);
        const std::optional<QRect> text = TextRectOf(*control);
        if (!text) continue;
        const QString what = QStringLiteral("%1 \"%2\" %3").arg(path, TextOf(*control), Describe(*text));
        if (!control->rect().contains(*text)) {
            offenders << what + QStringLiteral(" outside its control ") + Describe(control->rect());
        }
        // Inside every container up to the window.
        QRect inContainer = text->translated(control->pos());
        for (const QWidget* container = control->parentWidget(); container != nullptr;
             container = container->parentWidget()) {
            if (!container->rect().contains(inContainer)) {
                offenders << what + QStringLiteral(" outside ") + container->objectName() + QLatin1Char(' ') +
                                 Describe(container->rect());
                break;
            }
            if (container == &window || container->isWindow()) break;
            inContainer.translate(container->pos());
        }
        // Clear of the visible controls beside it.
        const QRect inParent = text->translated(control->pos());
        for (const QWidget* sibling : control->parentWidget()->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == control || sibling->isWindow() || !IsShown(*sibling, window)) continue;
            const std::optional<QRect> body = Body(*sibling);
            if (body && body->intersects(inParent)) {
                offenders << what + QStringLiteral(" overlaps ") + sibling->objectName() + QLatin1Char(' ') +
                                 Describe(*body);
            }
        }
    }
    return offenders;
}

}  // namespace vellora::screens
