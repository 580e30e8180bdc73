#pragma once

#include "branding/branding.h"
#include "mainwindow/ui_texts.h"

#include <cstdint>
#include <span>
#include <vector>

// A no-break space, joined into a text where its line may not break: between
// a number and its unit or "%", and in French before ":", "?" and "!".
// Written as "9" NBSP "V".
#define NBSP "\u00A0"

namespace vellora {

// The controls of the main window to which a language gives a text of its
// own: the window's title, captions of labels and buttons, and the hints of
// the three tool-bar buttons sbtLang, sbtSound and sbtAboutProgramm. Controls
// that show another control's caption or an entry of the UI text table are
// not here: the language fill copies their texts.
enum class CaptionTarget : int {
    frmMain,
    // Search screens
    lbCountDevice,
    btStopSearch,
    btReSearch,
    btSetupWizard2,
    btNext2,
    lbComPort,
    lbNumber,
    btStart,
    // Main screen
    sLabel1,
    lbAddress,
    lbLetter,
    lbRxPower,
    lbRxPower2,
    btSetupWizard,
    lbTreshold,
    sLabel7,
    lbARUValue,
    lbARUValue2,
    lbARUValue3,
    btARU,
    lbAddr,
    btChangeAddr,
    btOk,
    btCancel,
    lbSpeed,
    lbSpeed2,
    lbSpeed3,
    lbUst,
    btNext,
    lbTres,
    btCloseSetting,
    lbOnlyTX,
    // Wizard screen
    btBack,
    btNextStep,
    btEndSetting,
    btContinue,
    lbStepAddress,
    lbStepAddress2,
    lbStepAddr,
    btStepChangeAddr,
    btStepOk,
    btStepCancel,
    lbStepLetter,
    lbStepLetter2,
    lbStepSpeed,
    lbStepSpeed2,
    lbStepSpeed3,
    lbStepRxPower,
    lbStepRxPower2,
    lbStepUst,
    lbStepTres,
    // Tool-bar hints
    sbtLang,
    sbtSound,
    sbtAboutProgramm,
};

// Texts are UTF-8 and keep their own line breaks ("\n\r", "\r\n" or "\n").
struct CaptionText {
    CaptionTarget target;
    const char* text;
};

struct EntryText {
    UiText entry;
    const char* text;
};

// What one language sets, or what a branding sets over a language. A target
// or entry a layer leaves out keeps the text an earlier layer gave it.
struct TextLayer {
    std::span<const CaptionText> captions;
    std::span<const EntryText> entries;
};

// English, German, French and Czech name the models alike: their tables go
// over ModelNameTexts.
TextLayer ModelNameTexts();
TextLayer EnglishTexts();
TextLayer RussianTexts();
TextLayer GermanTexts();
TextLayer FrenchTexts();
TextLayer CzechTexts();

// The second branding over any language: the second series' model names and
// the second firm's name.
TextLayer TessaroTexts();
// Over English: the window caption.
TextLayer TessaroEnglishTexts();
// Over English when English was chosen: the About box for the second series.
TextLayer TessaroEnglishAboutTexts();
// Over English, German and French: the start-the-wizard question in English.
TextLayer TessaroWizardQuestionTexts();

// The layers that a language index puts on the window in a branding, the later
// over the earlier. Every index has texts: one without a language of its own
// in the branding gets the English ones.
std::vector<TextLayer> TextLayersOf(std::uint32_t languageIndex, BrandingId branding);

}  // namespace vellora
