#include "wizard/wizard_state.h"

namespace vellora {

std::int16_t WizardStep = 0;
std::uint8_t StepOneIsNumberChange = 0;

}  // namespace vellora
