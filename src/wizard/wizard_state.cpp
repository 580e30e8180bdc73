/*
 * Holds the wizard screen's shared main-thread state as plain globals, starting at zero, false or
 * VLORPELIX1::kNoDetector. ResetWizardState writes the same starting values back, so each of its
 * assignments must match the definition above.
 */
#include "wizard/wizard_state.h"

#include "link/vlor_device.h"

namespace vellora {

std::int16_t WizardStep = 0;
std::uint8_t StepOneIsNumberChange = 0;
std::int32_t DetectorsOnLine = 0;
bool StepSliderDragging = false;
std::int32_t StepSliderGrabY = 0;
std::int32_t StepSliderTopAtGrab = 0;
std::int32_t StepGaugeClickY = 0;
std::int32_t DetectorInWizardAlignment = VLORPELIX1::kNoDetector;

void ResetWizardState() {
    WizardStep = 0;
    StepOneIsNumberChange = 0;
    DetectorsOnLine = 0;
    StepSliderDragging = false;
    StepSliderGrabY = 0;
    StepSliderTopAtGrab = 0;
    StepGaugeClickY = 0;
    DetectorInWizardAlignment = VLORPELIX1::kNoDetector;
}

}  // namespace vellora
