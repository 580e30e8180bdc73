#include "wizard/wizard_state.h"

namespace vellora {

std::int16_t WizardStep = 0;

}  // namespace vellora
