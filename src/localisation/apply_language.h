#pragma once

#include <cstdint>

namespace vellora {

class TfrmMain;

// Puts one language on the main window: its captions and hints, and the UI
// text table the rest of the program takes its run-time texts from.
void ApplyLanguage(TfrmMain& form, std::uint32_t languageIndex);

}  // namespace vellora
