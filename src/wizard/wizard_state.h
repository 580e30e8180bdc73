#pragma once

#include <cstdint>

namespace vellora {

// The step the wizard screen shows: 1..5 while the wizard is open, 6 after
// Finish, 4 while the alignment view opened from the main screen is shown,
// 0 before the first wizard and after the alignment view's End. Main thread only.
extern std::int16_t WizardStep;

}  // namespace vellora
