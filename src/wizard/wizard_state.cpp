#include "wizard/wizard_state.h"

namespace vellora {

std::int16_t WizardStep = 0;
std::uint8_t StepOneIsNumberChange = 0;
std::int32_t DetectorsOnLine = 0;
bool StepSliderDragging = false;
std::int32_t StepSliderGrabY = 0;
std::int32_t StepSliderTopAtGrab = 0;
std::int32_t StepGaugeClickY = 0;

void ResetWizardState() {
    WizardStep = 0;
    StepOneIsNumberChange = 0;
    DetectorsOnLine = 0;
    StepSliderDragging = false;
    StepSliderGrabY = 0;
    StepSliderTopAtGrab = 0;
    StepGaugeClickY = 0;
}

}  // namespace vellora
