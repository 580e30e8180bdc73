#include "localisation/language_texts.h"

namespace vellora {
namespace {

enum : std::uint32_t { kEnglish = 0, kRussian = 1, kGerman = 2, kFrench = 3, kCzech = 4 };

// Every index without a language of its own gets English, so that no text of
// the program is ever left blank.
std::vector<TextLayer> VelloraLayers(std::uint32_t languageIndex) {
    switch (languageIndex) {
    case kRussian: return {RussianTexts()};
    case kGerman: return {ModelNameTexts(), GermanTexts()};
    case kFrench: return {ModelNameTexts(), FrenchTexts()};
    case kCzech: return {ModelNameTexts(), CzechTexts()};
    default: return {ModelNameTexts(), EnglishTexts()};
    }
}

// The second branding has no Russian texts: Russian and every other index
// without a language get its English texts, but with the first branding's
// English About box. Its own model names cover the first branding's.
std::vector<TextLayer> TessaroLayers(std::uint32_t languageIndex) {
    switch (languageIndex) {
    case kEnglish:
        return {EnglishTexts(), TessaroTexts(), TessaroEnglishTexts(), TessaroWizardQuestionTexts(),
                TessaroEnglishAboutTexts()};
    case kGerman: return {GermanTexts(), TessaroTexts(), TessaroWizardQuestionTexts()};
    case kFrench: return {FrenchTexts(), TessaroTexts(), TessaroWizardQuestionTexts()};
    case kCzech: return {CzechTexts(), TessaroTexts()};
    default: return {EnglishTexts(), TessaroTexts(), TessaroEnglishTexts(), TessaroWizardQuestionTexts()};
    }
}

}  // namespace

std::vector<TextLayer> TextLayersOf(std::uint32_t languageIndex, BrandingId branding) {
    return branding == BrandingId::Tessaro ? TessaroLayers(languageIndex) : VelloraLayers(languageIndex);
}

}  // namespace vellora
