/*
 * Switches the program's texts to another language. TextLayersOf gives a list of text layers for a
 * language index and branding: their entry rows fill the shared UiTextTable, and their caption
 * rows go straight onto the main form's controls. Within each step the layers are applied in list
 * order, so a later layer's row replaces an earlier one for the same entry or target.
 * ApplyLanguage then copies the texts that other controls mirror and rewrites the wizard step's
 * title and hint from the new table. FillUiTexts does only the table part, with no form.
 */
#include "localisation/apply_language.h"

#include "localisation/language_texts.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "mainwindow/version_check.h"
#include "platform/widgets/window_title.h"
#include "wizard/wizard_state.h"
#include "wizard/wizard_steps.h"

#include <optional>

namespace vellora {
namespace {

// Writes one caption text to the control a target names: buttons take it as their text, labels as
// their caption, the window title goes through TitleFromCaption, and the three sbt targets set
// only a tooltip.
void SetCaption(TfrmMain& f, CaptionTarget target, const QString& text) {
    using T = CaptionTarget;
    switch (target) {
    case T::frmMain: f.setWindowTitle(TitleFromCaption(text)); return;
    case T::lbCountDevice: f.lbCountDevice->setCaption(text); return;
    case T::btStopSearch: f.btStopSearch->setText(text); return;
    case T::btReSearch: f.btReSearch->setText(text); return;
    case T::btSetupWizard2: f.btSetupWizard2->setText(text); return;
    case T::btNext2: f.btNext2->setText(text); return;
    case T::lbComPort: f.lbComPort->setCaption(text); return;
    case T::lbNumber: f.lbNumber->setCaption(text); return;
    case T::btStart: f.btStart->setText(text); return;
    case T::sLabel1: f.sLabel1->setCaption(text); return;
    case T::lbAddress: f.lbAddress->setCaption(text); return;
    case T::lbLetter: f.lbLetter->setCaption(text); return;
    case T::lbRxPower: f.lbRxPower->setCaption(text); return;
    case T::lbRxPower2: f.lbRxPower2->setCaption(text); return;
    case T::btSetupWizard: f.btSetupWizard->setText(text); return;
    case T::lbTreshold: f.lbTreshold->setCaption(text); return;
    case T::sLabel7: f.sLabel7->setCaption(text); return;
    case T::lbARUValue: f.lbARUValue->setCaption(text); return;
    case T::lbARUValue2: f.lbARUValue2->setCaption(text); return;
    case T::lbARUValue3: f.lbARUValue3->setCaption(text); return;
    case T::btARU: f.btARU->setText(text); return;
    case T::lbAddr: f.lbAddr->setCaption(text); return;
    case T::btChangeAddr: f.btChangeAddr->setText(text); return;
    case T::btOk: f.btOk->setText(text); return;
    case T::btCancel: f.btCancel->setText(text); return;
    case T::lbSpeed: f.lbSpeed->setCaption(text); return;
    case T::lbSpeed2: f.lbSpeed2->setCaption(text); return;
    case T::lbSpeed3: f.lbSpeed3->setCaption(text); return;
    case T::lbUst: f.lbUst->setCaption(text); return;
    case T::btNext: f.btNext->setText(text); return;
    case T::lbTres: f.lbTres->setCaption(text); return;
    case T::btCloseSetting: f.btCloseSetting->setText(text); return;
    case T::lbOnlyTX: f.lbOnlyTX->setCaption(text); return;
    case T::btBack: f.btBack->setText(text); return;
    case T::btNextStep: f.btNextStep->setText(text); return;
    case T::btEndSetting: f.btEndSetting->setText(text); return;
    case T::btContinue: f.btContinue->setText(text); return;
    case T::lbStepAddress: f.lbStepAddress->setCaption(text); return;
    case T::lbStepAddress2: f.lbStepAddress2->setCaption(text); return;
    case T::lbStepAddr: f.lbStepAddr->setCaption(text); return;
    case T::btStepChangeAddr: f.btStepChangeAddr->setText(text); return;
    case T::btStepOk: f.btStepOk->setText(text); return;
    case T::btStepCancel: f.btStepCancel->setText(text); return;
    case T::lbStepLetter: f.lbStepLetter->setCaption(text); return;
    case T::lbStepLetter2: f.lbStepLetter2->setCaption(text); return;
    case T::lbStepSpeed: f.lbStepSpeed->setCaption(text); return;
    case T::lbStepSpeed2: f.lbStepSpeed2->setCaption(text); return;
    case T::lbStepSpeed3: f.lbStepSpeed3->setCaption(text); return;
    case T::lbStepRxPower: f.lbStepRxPower->setCaption(text); return;
    case T::lbStepRxPower2: f.lbStepRxPower2->setCaption(text); return;
    case T::lbStepUst: f.lbStepUst->setCaption(text); return;
    case T::lbStepTres: f.lbStepTres->setCaption(text); return;
    case T::sbtLang: f.sbtLang->setToolTip(text); return;
    case T::sbtSound: f.sbtSound->setToolTip(text); return;
    case T::sbtAboutProgramm: f.sbtAboutProgramm->setToolTip(text); return;
    }
}

// The text the last layer that has one gives a target.
std::optional<QString> LayeredCaption(const std::vector<TextLayer>& layers, CaptionTarget target) {
    // Starts empty, and each matching row of each layer overwrites it, so the last matching row in
    // list order wins; a target that no layer names gives nothing.
    std::optional<QString> text;
    for (const TextLayer& layer : layers) {
        for (const CaptionText& row : layer.captions) {
            if (row.target == target) text = QString::fromUtf8(row.text);
        }
    }
    return text;
}

void FillTable(UiTextTable& table, const std::vector<TextLayer>& layers) {
    for (const TextLayer& layer : layers) {
        // Nothing is cleared first, so an entry that no layer names keeps whatever the table held,
        // and an entry named in several layers ends with the last layer's text.
        for (const EntryText& row : layer.entries) table.Set(row.entry, QString::fromUtf8(row.text));
    }
    // The About box is captioned with the About button's hint.
    if (const std::optional<QString> hint = LayeredCaption(layers, CaptionTarget::sbtAboutProgramm)) {
        // Set after all entry rows, so it replaces any txtAboutCaption the layers give; without a
        // caption row for sbtAboutProgramm, the entry is left as it was.
        table.Set(UiText::txtAboutCaption, *hint);
    }
}

void SetCaptions(TfrmMain& form, const std::vector<TextLayer>& layers) {
    for (const TextLayer& layer : layers) {
        // Every row is written, not only the last, so a target named in two layers is set twice
        // and keeps the later text.
        for (const CaptionText& row : layer.captions) SetCaption(form, row.target, QString::fromUtf8(row.text));
    }
}

// Controls that show the text of another control or of an entry, and the
// status-bar panels of the firm and the version.
void CopyTexts(TfrmMain& form, const UiTextTable& texts) {
    form.btNext3->setText(form.btNext2->text());
    form.btSetupWizard3->setText(form.btSetupWizard2->text());
    // All four show the same text as btStepChangeAddr, which SetCaptions has just written.
    for (PushButton* change : {form.btLitera, form.btSpeed, form.btStepLetter, form.btStepSpeed}) {
        change->setText(form.btStepChangeAddr->text());
    }
    form.lbStepTres_new->setCaption(form.lbTres->caption());

    form.lbAddr2->setCaption(texts[UiText::txtCurrentNumber]);
    form.lbStepAddr2->setCaption(texts[UiText::txtCurrentNumber]);
    form.sLabel2->setCaption(texts[UiText::txtStepSensitivity]);
    // Status-bar panels 5 and 4 hold the firm name and the version text built from the new table.
    form.StatusBar1->setPanelText(5, texts[UiText::txtFirmName]);
    form.StatusBar1->setPanelText(4, VersionStatusText(texts));
}

// A wizard step's title and hint entries; hintEnd, when set, is appended straight after the hint.
struct StepTexts {
    UiText title;
    UiText hint;
    std::optional<UiText> hintEnd;
};

// The title and hint of the step the wizard shows; nothing outside the wizard
// (0) and after Finish (6).
std::optional<StepTexts> StepTextsOf(int step, bool stepOneIsNumberChange) {
    switch (step) {
    case 1:
        // Step 1 has two meanings: with StepOneIsNumberChange set it is the number-change step,
        // otherwise the detector selection step.
        if (stepOneIsNumberChange) return StepTexts{UiText::txtStepSetNumber, UiText::txtHintSetNumber, {}};
        return StepTexts{UiText::txtStepSelectDetector, UiText::txtHintSelectDetector, {}};
    case 2: return StepTexts{UiText::txtStepLetter, UiText::txtHintLetter, {}};
    case 3: return StepTexts{UiText::txtStepSpeed, UiText::txtHintSpeed, {}};
    case 4: return StepTexts{UiText::txtStepAlignment, UiText::txtHintAlignment, UiText::txtBackOrNext};
    case 5: return StepTexts{UiText::txtStepSensitivity, UiText::txtHintSensitivity, UiText::txtBackOrFinish};
    default: return std::nullopt;
    }
}

void ShowWizardStep(TfrmMain& form, const UiTextTable& texts) {
    const std::optional<StepTexts> step = StepTextsOf(WizardStep, StepOneIsNumberChange != 0);
    // Steps 0 and 6, and any other value, leave lbStep and lbHint untouched.
    if (!step) return;
    form.lbStep->setCaption(StepCaption(texts[UiText::txtStep], WizardStep, texts[step->title]));
    // No separator is inserted between the hint and its ending; steps 1 to 3 add an empty string.
    form.lbHint->setCaption(texts[step->hint] + (step->hintEnd ? texts[*step->hintEnd] : QString()));
}

}  // namespace

// Fills the table alone, touching no form, from the layers of the given language and branding.
void FillUiTexts(UiTextTable& table, std::uint32_t languageIndex, BrandingId branding) {
    FillTable(table, TextLayersOf(languageIndex, branding));
}

void ApplyLanguage(TfrmMain& form, std::uint32_t languageIndex) {
    // The layers are built once, with the form's branding, and serve both the table and the
    // captions.
    const std::vector<TextLayer> layers = TextLayersOf(languageIndex, form.branding().id);
    // Copies read what the layers have set, so they come after them; the
    // wizard step reads the whole new table.
    FillTable(UiTexts(), layers);
    SetCaptions(form, layers);
    CopyTexts(form, UiTexts());
    ShowWizardStep(form, UiTexts());
}

}  // namespace vellora
