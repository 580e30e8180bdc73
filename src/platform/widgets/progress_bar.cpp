/*
 * Sets up a skinned progress bar with a range of 0 to 100, starting at 0 with no percentage text,
 * and keeping the mouse to itself.
 */
#include "platform/widgets/progress_bar.h"

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"

namespace vellora {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    KeepMouseToItself(this);
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    SetSkinSection(this, SkinSection::Gauge);
}

}  // namespace vellora
