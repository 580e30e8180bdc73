#pragma once

namespace vellora {

// Fills the UI text table for a language index. For now every index gets the
// English texts; the fill of each language's own texts and of the window's
// captions comes with the localisation work.
void ApplyLanguage(int languageIndex);

}  // namespace vellora
