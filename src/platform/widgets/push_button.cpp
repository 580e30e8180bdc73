/*
 * Sets up a skinned push button with the caption font. Auto-default is off, so focus never makes
 * it a dialog's default button.
 */
#include "platform/widgets/push_button.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_metrics.h"

namespace vellora {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    KeepMouseToItself(this);
    setFont(CaptionFont(11));
    setAutoDefault(false);
    SetSkinSection(this, SkinSection::ScrollSliderH);
}

}  // namespace vellora
