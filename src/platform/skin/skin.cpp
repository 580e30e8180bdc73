/*
 * Gives widgets their skinned look by name: each SkinSection maps to a text that SetSkinSection
 * stores in the widget's "skinSection" dynamic property, and the one application style sheet picks
 * its rules by that property's value. The names in SkinSectionName and the selector values in
 * SkinStyleSheet must match exactly, or a section gets no look. A changed property shows only
 * after RefreshSkin polishes the widget again, which SetSkinSection does itself. ApplySkin calls
 * RegisterBuiltInFiles before it installs the sheet on the whole application.
 */
#include "platform/skin/skin.h"

#include "platform/widgets/picture_files.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace vellora {
namespace {

// The dynamic property name; every selector in SkinStyleSheet tests `[skinSection="..."]`, so a
// change here must be made there too.
constexpr char kSectionProperty[] = "skinSection";

}  // namespace

// Each name is the value a selector of the sheet looks for: ScrollSliderH gives "SCROLLSLIDERH",
// which QPushButton[skinSection="SCROLLSLIDERH"] matches.
QString SkinSectionName(SkinSection section) {
    switch (section) {
        case SkinSection::Form: return QStringLiteral("FORM");
        case SkinSection::Panel: return QStringLiteral("PANEL");
        case SkinSection::PanelLow: return QStringLiteral("PANEL_LOW");
        case SkinSection::StatusBar: return QStringLiteral("STATUSBAR");
        case SkinSection::ScrollSliderH: return QStringLiteral("SCROLLSLIDERH");
        case SkinSection::UpDownBtn: return QStringLiteral("UPDOWNBTN");
        case SkinSection::SpeedButton: return QStringLiteral("SPEEDBUTTON");
        case SkinSection::Edit: return QStringLiteral("EDIT");
        case SkinSection::ComboBox: return QStringLiteral("COMBOBOX");
        case SkinSection::Gauge: return QStringLiteral("GAUGE");
        case SkinSection::RadioButton: return QStringLiteral("RADIOBUTTON");
        case SkinSection::CheckBox: return QStringLiteral("CHECKBOX");
    }
    // Reached only for a value outside the enum; the empty text matches no rule, the same as an
    // unskinned control.
    return {};
}

void SetSkinSection(QWidget* control, SkinSection section) {
    const QString name = SkinSectionName(section);
    // An unset property reads as an empty text, which differs from every section name, so the
    // first call always stores. Setting the same section again returns before the costly
    // re-polish.
    if (control->property(kSectionProperty).toString() == name) return;
    control->setProperty(kSectionProperty, name);
    // On a widget not yet polished this does nothing more; the property is read when the widget is
    // first polished.
    RefreshSkin(control);
}

void RefreshSkin(QWidget* control) {
    // A widget not yet polished takes its properties when it is. A polished
    // one must be polished again for the style sheet to see a changed
    // property; that brings back the font it had at its first polish, so its
    // present font is put back.
    if (!control->testAttribute(Qt::WA_WState_Polished)) return;
    // Kept before unpolish, because polishing again can restore the font from the first polish.
    const QFont font = control->font();
    QStyle* style = control->style();
    style->unpolish(control);
    style->polish(control);
    // Set only when polish actually changed it.
    if (control->font() != font) control->setFont(font);
    // Schedules a repaint so the new section's look shows without waiting for another event.
    control->update();
}

// An empty text when SetSkinSection was never called on this control.
QString SkinSectionOf(const QWidget* control) {
    return control->property(kSectionProperty).toString();
}

// Rules starting with `*` apply to any widget carrying the section; the others name a widget type,
// so a section such as EDIT on a non-QLineEdit gets no look. The PANEL rule also reads a "bevel"
// property: setting it to "none" removes the border, and changing it needs RefreshSkin like the
// section does.
QString SkinStyleSheet() {
    return QStringLiteral(R"(
*[skinSection="FORM"] {
    background-color: #d7d9dc;
    background-image: url(:/skin/brushed_metal.png);
}
*[skinSection="PANEL"] {
    background-color: #dcdee1;
    background-image: url(:/skin/brushed_metal.png);
    border-style: solid;
    border-width: 1px;
    border-top-color: #f7f8f9;
    border-left-color: #f7f8f9;
    border-bottom-color: #8c9197;
    border-right-color: #8c9197;
}
*[skinSection="PANEL"][bevel="none"] {
    border: none;
}
*[skinSection="PANEL_LOW"] {
    background-color: #cfd2d6;
    background-image: url(:/skin/brushed_metal.png);
    border-style: solid;
    border-width: 1px;
    border-top-color: #7d8288;
    border-left-color: #7d8288;
    border-bottom-color: #f7f8f9;
    border-right-color: #f7f8f9;
}
*[skinSection="STATUSBAR"] {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eceef0, stop:1 #c6c9cd);
    border-top: 1px solid #9095a0;
    color: #202326;
}
QPushButton[skinSection="SCROLLSLIDERH"], QPushButton[skinSection="UPDOWNBTN"] {
    color: #1d2024;
    border: 1px solid #80868d;
    border-radius: 3px;
    padding: 2px 6px;
}
QPushButton[skinSection="SCROLLSLIDERH"] {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
        stop:0 #fbfbfc, stop:0.45 #e3e5e8, stop:0.5 #d5d8dc, stop:1 #c3c7cc);
}
QPushButton[skinSection="UPDOWNBTN"] {
    border-color: #4f7fae;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
        stop:0 #ffffff, stop:0.45 #e9f1f9, stop:0.5 #d6e5f3, stop:1 #bcd3ea);
}
QPushButton[skinSection="SCROLLSLIDERH"]:pressed, QPushButton[skinSection="UPDOWNBTN"]:pressed {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b9bec4, stop:1 #dfe2e5);
}
QPushButton[skinSection="SCROLLSLIDERH"]:disabled, QPushButton[skinSection="UPDOWNBTN"]:disabled {
    color: #8d9196;
    border-color: #a6abb1;
}
*[skinSection="SPEEDBUTTON"] {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 3px;
}
*[skinSection="SPEEDBUTTON"]:hover {
    background-color: rgba(255, 255, 255, 110);
    border-color: #9aa0a7;
}
*[skinSection="SPEEDBUTTON"]:pressed {
    background-color: rgba(120, 128, 138, 90);
    border-color: #7d838a;
}
QLineEdit[skinSection="EDIT"] {
    background-color: #ffffff;
    color: #15181b;
    border: 1px solid #868c93;
    border-radius: 2px;
    padding: 0px 3px;
}
QLineEdit[skinSection="EDIT"]:disabled {
    background-color: #eceef0;
    color: #7b8086;
}
QComboBox[skinSection="COMBOBOX"] {
    background-color: #f2f2f2;
    color: #15181b;
    border: 1px solid #868c93;
    border-radius: 2px;
    padding: 0px 4px;
}
QComboBox[skinSection="COMBOBOX"]:disabled {
    color: #7b8086;
}
QComboBox[skinSection="COMBOBOX"]::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 18px;
    border-left: 1px solid #a3a8ae;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7f8, stop:1 #cdd1d5);
}
QComboBox[skinSection="COMBOBOX"]::down-arrow {
    image: url(:/skin/combo_arrow.png);
}
QComboBox[skinSection="COMBOBOX"] QAbstractItemView {
    background-color: #f7f7f7;
    selection-background-color: #bcd3ea;
    selection-color: #101214;
}
QProgressBar[skinSection="GAUGE"] {
    background-color: #eef0f2;
    border: 1px solid #80868d;
    border-radius: 2px;
}
QProgressBar[skinSection="GAUGE"]::chunk {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
        stop:0 #9fc3e6, stop:0.5 #5f93c6, stop:1 #3f73a6);
}
QRadioButton[skinSection="RADIOBUTTON"], QCheckBox[skinSection="CHECKBOX"] {
    color: #1d2024;
    background: transparent;
    spacing: 5px;
}
QRadioButton[skinSection="RADIOBUTTON"]:disabled, QCheckBox[skinSection="CHECKBOX"]:disabled {
    color: #8d9196;
}
QRadioButton[skinSection="RADIOBUTTON"]::indicator, QCheckBox[skinSection="CHECKBOX"]::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #5f656c;
    background-color: #ffffff;
}
QRadioButton[skinSection="RADIOBUTTON"]::indicator {
    border-radius: 7px;
}
QCheckBox[skinSection="CHECKBOX"]::indicator {
    border-radius: 2px;
}
QRadioButton[skinSection="RADIOBUTTON"]::indicator:checked {
    background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
        stop:0 #1d2024, stop:0.5 #1d2024, stop:0.6 #ffffff, stop:1 #ffffff);
}
QCheckBox[skinSection="CHECKBOX"]::indicator:checked {
    background-color: #1d2024;
    border: 3px solid #ffffff;
}
QRadioButton[skinSection="RADIOBUTTON"]::indicator:disabled, QCheckBox[skinSection="CHECKBOX"]::indicator:disabled {
    background-color: #dfe1e4;
    border-color: #a6abb1;
}
QRadioButton[skinSection="RADIOBUTTON"]::indicator:checked:disabled {
    background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
        stop:0 #8d9196, stop:0.5 #8d9196, stop:0.6 #dfe1e4, stop:1 #dfe1e4);
}
)");
}

// The sheet is set on the application, so every widget created before or after picks up the rules
// that match its section.
void ApplySkin(QApplication& app) {
    RegisterBuiltInFiles();
    app.setStyleSheet(SkinStyleSheet());
}

}  // namespace vellora
