#include "localisation/language_texts.h"

// The first branding's model names, which English, German, French and Czech
// share; Russian writes the series word in Cyrillic.

namespace vellora {
namespace {

constexpr EntryText kModelNames[] = {
    {UiText::txtModel41, "Vellora M50"},
    {UiText::txtModel42, "Vellora M100"},
    {UiText::txtModel43, "Vellora M200"},
    {UiText::txtModel44, "Vellora M300"},
    {UiText::txtModel45, "Vellora Z500"},
    {UiText::txtModel21, "QDL 50"},
    {UiText::txtModel22, "QDL 100"},
    {UiText::txtModel23, "QDL 200"},
    {UiText::txtModel31, "QDL 300"},
    {UiText::txtModel10, "Vellora 50(compatibility)"},
    {UiText::txtModel16, "Vellora 100(compatibility)"},
    {UiText::txtModel17, "Vellora 200(compatibility)"},
    {UiText::txtModel18, "Vellora 300(compatibility)"},
    {UiText::txtModel19, "Vellora 500(compatibility)"},
};

}  // namespace

TextLayer ModelNameTexts() { return {{}, kModelNames}; }

}  // namespace vellora
