#include "localisation/apply_language.h"

#include "mainwindow/ui_texts.h"

namespace vellora {

void ApplyLanguage(int /*languageIndex*/) { ApplyEnglishTexts(UiTexts()); }

}  // namespace vellora
