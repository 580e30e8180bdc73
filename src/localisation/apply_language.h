#pragma once

#include "branding/branding.h"

#include <cstdint>

namespace vellora {

class TfrmMain;
class UiTextTable;

// Puts one language on the main window: its title, the captions of its labels
// and buttons, the tool-bar hints, the firm and version texts of the status
// bar, the wizard's current step, and the UI text table the rest of the
// program takes its run-time texts from. The language index is 0 English,
// 1 Russian, 2 German, 3 French, 4 Czech, in the window's branding; an index
// without texts of its own gets the English ones. Sets texts only: no size,
// place or visibility. Main thread only.
void ApplyLanguage(TfrmMain& form, std::uint32_t languageIndex);

// The UI text table's share of ApplyLanguage: every entry the language fills;
// the entries no language fills keep their text.
void FillUiTexts(UiTextTable& table, std::uint32_t languageIndex, BrandingId branding);

}  // namespace vellora
