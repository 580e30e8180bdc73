#include "localisation/apply_language.h"

#include "mainwindow/ui_texts.h"

namespace vellora {

void ApplyLanguage(TfrmMain& /*form*/, std::uint32_t /*languageIndex*/) { ApplyEnglishTexts(UiTexts()); }

}  // namespace vellora
