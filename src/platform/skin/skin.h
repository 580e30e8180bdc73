#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace vellora {

// The sections of the skin. Every skinned control carries one, and its look
// follows the section it carries at the moment.
enum class SkinSection {
    Form,
    Panel,
    PanelLow,
    StatusBar,
    ScrollSliderH,  // a push button at rest
    UpDownBtn,      // a push button under the pointer
    SpeedButton,
    Edit,
    ComboBox,
    Gauge,
    RadioButton,
    CheckBox,
};

// The section's name in the skin ("SCROLLSLIDERH").
QString SkinSectionName(SkinSection section);

// Gives `control` the section and redraws it in that section's look at once.
void SetSkinSection(QWidget* control, SkinSection section);

// Redraws `control` after a property the style sheet looks at has changed.
void RefreshSkin(QWidget* control);

// The section `control` carries by name, or an empty text for an unskinned one.
QString SkinSectionOf(const QWidget* control);

// The skin "Aluminium" as one style sheet, drawn by section: light brushed
// metal for the form and the panels, plain metal buttons that light up under
// the pointer.
QString SkinStyleSheet();

// Skins the whole application; every window, dialogs included, takes it.
void ApplySkin(QApplication& app);

}  // namespace vellora
