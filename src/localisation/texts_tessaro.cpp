#include "localisation/language_texts.h"

// What the second branding puts over the language tables: the second series'
// model names and the second firm in every language, the English window
// caption and About box for the second series, and the start-the-wizard
// question in English where the first branding leaves it Russian or empty.

namespace vellora {
namespace {

// The name appears in the status bar and in the English About text.
#define TESSARO_FIRM_NAME "Tessaro Systems Ltd."

constexpr EntryText kEveryLanguage[] = {
    {UiText::txtFirmName, TESSARO_FIRM_NAME},
    {UiText::txtModel41, "TESSARO-M50"},
    {UiText::txtModel42, "TESSARO-M100"},
    {UiText::txtModel43, "TESSARO-M200"},
    {UiText::txtModel44, "TESSARO-M300"},
    {UiText::txtModel45, "TESSARO-Z500"},
    {UiText::txtModel21, "TESSARO-9-50"},
    {UiText::txtModel22, "TESSARO-9-100"},
    {UiText::txtModel23, "TESSARO-9-200"},
    {UiText::txtModel31, "TESSARO-9-300"},
    {UiText::txtModel10, "TESSARO-50(compatibility)"},
    {UiText::txtModel16, "TESSARO-100(compatibility)"},
    {UiText::txtModel17, "TESSARO-200(compatibility)"},
    {UiText::txtModel18, "TESSARO-300(compatibility)"},
    {UiText::txtModel19, "TESSARO-500(compatibility)"},
};

constexpr CaptionText kEnglishCaptions[] = {
    {CaptionTarget::frmMain, "Config TESSARO-M Sensor_v.1.13"},
};

constexpr EntryText kEnglishAbout[] = {
    {UiText::txtAboutTitle, "Config TESSARO-M Rirori"},
    {UiText::txtAboutText,
     "The program is intended to configure\n\r"
     "Microwave Bistatic sensors TESSARO-M,\n\r"
     "produced by " TESSARO_FIRM_NAME},
};

#undef TESSARO_FIRM_NAME

constexpr EntryText kWizardQuestion[] = {
    {UiText::txtWizardQuestion, "Do you want to run the setup wizard?"},
    {UiText::txtYes, "&Yes"},
    {UiText::txtNo, "&No"},
};

}  // namespace

TextLayer TessaroTexts() { return {{}, kEveryLanguage}; }
TextLayer TessaroEnglishTexts() { return {kEnglishCaptions, {}}; }
TextLayer TessaroEnglishAboutTexts() { return {{}, kEnglishAbout}; }
TextLayer TessaroWizardQuestionTexts() { return {{}, kWizardQuestion}; }

}  // namespace vellora
