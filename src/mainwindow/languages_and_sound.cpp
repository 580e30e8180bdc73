#include "mainwindow/languages_and_sound.h"

#include "localisation/apply_language.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/automatic_search.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/manual_search.h"
#include "mainwindow/program_pictures.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "wizard/wizard_pages.h"
#include "wizard/wizard_state.h"
#include "wizard/wizard_steps.h"

#include <array>
#include <cstdint>

// The interface language, chosen from the tool bar's language panel or from
// the list of the very first launch, and the tool bar's alarm-sound toggle.

namespace vellora {

std::optional<int> LanguageIndexOfFirstLaunchItem(int itemIndex) {
    static constexpr std::array<int, 11> kLanguageOfItem = {1, 0, 2, 3, 4, 0, 6, 8, 9, 10, 11};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kLanguageOfItem.size())) return std::nullopt;
    return kLanguageOfItem[static_cast<std::size_t>(itemIndex)];
}

void TfrmMain::sbtLangClick() {
    if (LanguagePanelShown) {
        CloseLanguagePanel();
        return;
    }
    sPanel13->show();
    LanguagePanelShown = true;
}

void TfrmMain::SwitchLanguage(int languageIndex) {
    // A flag that cannot be loaded leaves the old one; the language changes all the same.
    PutGlyph(sbtLang, *FlagGlyphFile(languageIndex));
    LanguageIndex = languageIndex;
    CloseLanguagePanel();
    ApplyLanguage(*this, static_cast<std::uint32_t>(LanguageIndex));
    lbAddress2->setCaption(UiTexts()[FoundCount > 1 ? UiText::txtChooseSensor : UiText::txtOneSensor]);
    Settings().Write(SettingKey::Language, LanguageIndex);
    ShowScreenTextsAgain();
    // The captions are the new language's now: the layout goes by their sizes.
    ArrangeLayout(*this, LanguageIndex, WindowMaximized);
    UpdateWizardTexts();
}

void TfrmMain::ShowScreenTextsAgain() {
    if (AutomaticSearch* search = RunningAutomaticSearch()) search->ShowTextsAgain();
    ShowManualSearchResultAgain(*this);
    // The language fill gives the detector list its design caption.
    if (PanelAddress->isVisibleTo(this)) ShowDetectorCount(*this);
    // The alignment view that the detector's own change of mode brought up
    // belongs to no wizard step, so the wizard's text refresh leaves it.
    const bool wizardStepShown = WizardStep >= kFirstWizardStep && WizardStep <= kLastWizardStep;
    if (!wizardStepShown && PanelStep->isVisibleTo(this) && PanelUst->isVisibleTo(this)) ShowAlignmentTexts();
}

void TfrmMain::sbtRussianClick() { SwitchLanguage(1); }
void TfrmMain::sbtEnglishClick() { SwitchLanguage(0); }
void TfrmMain::sbtDeutschClick() { SwitchLanguage(2); }
void TfrmMain::sbtFranceClick() { SwitchLanguage(3); }
void TfrmMain::sbtCzechClick() { SwitchLanguage(4); }

// The rest of the first start: the language, the search type, then the
// automatic search or the manual search screen. The flag on the tool bar is
// left to the search.
void TfrmMain::cbLanguageChange() {
    lbLanguage->hide();
    cbLanguage->hide();
    if (const std::optional<int> chosen = LanguageIndexOfFirstLaunchItem(cbLanguage->currentIndex())) {
        LanguageIndex = *chosen;
    }
    Settings().Write(SettingKey::Language, LanguageIndex);
    ApplyLanguage(*this, static_cast<std::uint32_t>(LanguageIndex));
    ArrangeLayout(*this, LanguageIndex, WindowMaximized);

    AskForSearchType(this, SearchDialogUse::AfterLanguageChoice);
    Settings().Write(SettingKey::ShowSearchDialog, RememberSearchType ? 0 : 1);
    if (SearchType == 0) {
        Settings().Write(SettingKey::SearchType, 0);
        TimerSearch->setEnabled(true);
    } else {
        Settings().Write(SettingKey::SearchType, 1);
        PrepareManualSearchScreen(*this, Settings().Read(SettingKey::ComNumber));
    }
    UpdateWizardTexts();
}

void TfrmMain::sbtSoundClick() {
    CloseLanguagePanel();
    SoundOn = !SoundOn;
    // Without its picture the button keeps the old one; the sound is toggled all the same.
    PutGlyph(sbtSound, SoundGlyphFile(SoundOn));
}

}  // namespace vellora
