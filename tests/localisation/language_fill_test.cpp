/*
 * Checks how ApplyLanguage and FillUiTexts put every language's texts on the main window and into
 * the shared text table, for both brandings. TextsOf gathers every shown text by object name, and
 * TableTexts gathers every table entry by name, so whole windows and tables can be compared as
 * maps. The tests compare run-time switches with fresh fills, check that each language fills what
 * the others do, follow copied texts and corrected spellings, check the English fallback for
 * indexes without texts, the second branding's names, the status-bar panels and the wizard-step
 * captions. The table, wizard step and version flag are shared globals, so the fixture resets them
 * around every test.
 */
#include "localisation/apply_language.h"

#include "branding/branding.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/status_bar.h"
#include "wizard/wizard_state.h"

#include <QAbstractButton>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vellora {
namespace {

constexpr std::uint32_t kEnglish = 0;
constexpr std::uint32_t kRussian = 1;
constexpr std::uint32_t kGerman = 2;
constexpr std::uint32_t kFrench = 3;
constexpr std::uint32_t kCzech = 4;
// The five language indexes with texts of their own, 0 to 4.
constexpr std::uint32_t kLanguages[] = {kEnglish, kRussian, kGerman, kFrench, kCzech};
// Indexes the settings file may hold without texts of their own: the other
// languages of the first-launch list, and hand-edited values.
constexpr std::uint32_t kIndexesWithoutTexts[] = {5, 6, 8, 9, 10, 11, 1000, std::numeric_limits<std::uint32_t>::max()};

// Any id other than the second branding gives the first.
const Branding& BrandingOf(BrandingId id) { return id == BrandingId::Tessaro ? TessaroBranding() : VelloraBranding(); }

// Every text the window shows, by control: captions of labels and buttons,
// the tool-bar hints, the window title and the status-bar panels.
using ShownTexts = std::map<QString, QString>;

// Keys are object names, plus frmMain for the title, a .hint suffix for tool-bar hints and
// StatusBar1.N for each panel; a later loop overwrites an earlier entry with the same key.
ShownTexts TextsOf(const TfrmMain& form) {
    ShownTexts texts;
    texts[QStringLiteral("frmMain")] = form.windowTitle();
    for (const Label* label : form.findChildren<Label*>()) texts[label->objectName()] = label->caption();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        texts[button->objectName()] = button->text();
    }
    for (const SpeedButton* button : form.findChildren<SpeedButton*>()) {
        texts[button->objectName() + QStringLiteral(".hint")] = button->toolTip();
    }
    for (int panel = 0; panel < form.StatusBar1->panelCount(); ++panel) {
        texts[QStringLiteral("StatusBar1.%1").arg(panel)] = form.StatusBar1->panelText(panel);
    }
    return texts;
}

std::map<QString, QString> TableTexts(const UiTextTable& table) {
    std::map<QString, QString> texts;
    // Walks every entry from 0 to kUiTextCount - 1, so an entry a language misses shows up as an
    // empty text under its name.
    for (int i = 0; i < kUiTextCount; ++i) {
        const auto entry = static_cast<UiText>(i);
        texts[NameOf(entry).toString()] = table[entry];
    }
    return texts;
}

std::string Describe(BrandingId branding, std::uint32_t index) {
    return (branding == BrandingId::Tessaro ? "second branding, index " : "first branding, index ") +
           std::to_string(index);
}

// Each test starts from the state of a fresh run: an empty table, no wizard
// step, no newer version known.
class LanguageFill : public ::testing::Test {
protected:
    // Cleared before each test as well as after, so a table filled by another test cannot hide an
    // entry this one leaves empty.
    LanguageFill() {
        ResetMainGlobals();
        UiTexts() = UiTextTable{};
        WizardStep = 0;
        StepOneIsNumberChange = 0;
    }
    ~LanguageFill() override {
        UiTexts() = UiTextTable{};
        WizardStep = 0;
        StepOneIsNumberChange = 0;
        // The version flag is cleared only on the way out, because the version-panel test sets it
        // itself.
        NewVersionAvailable = 0;
    }

    // A window of the branding filled once with the index, on an empty table.
    static std::unique_ptr<TfrmMain> FreshWindow(BrandingId branding, std::uint32_t index) {
        // Cleared before the window exists, so the window sees only this one fill.
        UiTexts() = UiTextTable{};
        auto form = std::make_unique<TfrmMain>(BrandingOf(branding));
        ApplyLanguage(*form, index);
        return form;
    }

    static std::map<QString, QString> FreshTable(BrandingId branding, std::uint32_t index) {
        // Fills a local table, leaving the shared table as it is.
        UiTextTable table;
        FillUiTexts(table, index, branding);
        return TableTexts(table);
    }
};

// A language switch at run time must leave nothing of the language before:
// the window and the table equal those of a window filled with the new
// language alone. The same language twice gives what it gives once.
TEST_F(LanguageFill, SwitchingLeavesTheWindowAsAFreshFillWould) {
    for (BrandingId branding : {BrandingId::Vellora, BrandingId::Tessaro}) {
        std::map<std::uint32_t, ShownTexts> fresh;
        // Reference windows are built once per target language and branding.
        for (std::uint32_t to : kLanguages) fresh[to] = TextsOf(*FreshWindow(branding, to));

        for (std::uint32_t from : kLanguages) {
            // Each source language starts from an empty table, so what leaks from one language to
            // the next is what the window and table keep.
            UiTexts() = UiTextTable{};
            TfrmMain form(BrandingOf(branding));
            ApplyLanguage(form, from);
            for (std::uint32_t to : kLanguages) {
                ApplyLanguage(form, to);
                SCOPED_TRACE(Describe(branding, from) + " then " + std::to_string(to));
                ShownTexts shown = TextsOf(form);
                ShownTexts expected = fresh[to];
                // Only Russian, French and Czech caption this never-shown button.
                shown.erase(QStringLiteral("btCloseSetting"));
                expected.erase(QStringLiteral("btCloseSetting"));
                // Compared per control, so a failure names the control; the size check afterwards
                // catches controls only one side has.
                for (const auto& [control, text] : expected) {
                    EXPECT_EQ(shown[control], text) << qPrintable(control);
                }
                EXPECT_EQ(shown.size(), expected.size());
                // The table must also equal a fresh fill of the target language, so entries the
                // switch did not overwrite are caught too.
                EXPECT_EQ(TableTexts(UiTexts()), FreshTable(branding, to));
            }
        }
    }
}

// Every language gives a text to the controls and entries the others give one
// to; only the texts the languages leave empty on purpose may stay empty.
TEST_F(LanguageFill, EveryLanguageFillsWhatTheOthersFill) {
    // Controls English and German leave empty on purpose.
    const std::map<std::uint32_t, QSet<QString>> emptyControls = {
        {kEnglish, {"lbARUValue3", "btCloseSetting"}},
        {kGerman, {"lbARUValue3", "btCloseSetting"}},
    };
    // Entries every language leaves empty.
    const QSet<QString> emptyEverywhere = {"txtLevelNormal"};
    const std::map<std::uint32_t, QSet<QString>> emptyEntries = {
        {kEnglish, {"txtLetterSpare", "txtLetterOk"}},
        {kGerman, {"txtLetterSpare", "txtLetterOk", "txtWizardQuestion", "txtYes", "txtNo", "txtHintSupply",
                   "txtStepSupply", "txtSupplyOk", "txtSupplyNearLimit", "txtSupplyDangerous"}},
        {kFrench, {"txtLetterSpare", "txtLetterOk", "txtWizardQuestion", "txtYes", "txtNo"}},
    };
    // The second branding asks its start-the-wizard question in English.
    const QSet<QString> askedInTheSecondBranding = {"txtWizardQuestion", "txtYes", "txtNo"};
    // Entries no fill touches; they are given a marker before the fill to prove it leaves them
    // alone.
    const QSet<QString> neverFilled = {"txtSpare7",  "txtFoundCount", "txtLevelHint", "txtThresholdHint",
                                       "txtModel33", "txtModel34",    "txtModel35",   "txtModel36",
                                       "txtModel37"};

    for (BrandingId branding : {BrandingId::Vellora, BrandingId::Tessaro}) {
        std::map<std::uint32_t, QSet<QString>> withText;
        QSet<QString> anyWithText;
        for (std::uint32_t index : kLanguages) {
            for (const auto& [control, text] : TextsOf(*FreshWindow(branding, index))) {
                if (!text.isEmpty()) withText[index].insert(control);
            }
            // Union of the controls with text in any language of this branding.
            anyWithText += withText[index];
        }
        for (std::uint32_t index : kLanguages) {
            SCOPED_TRACE(Describe(branding, index));
            const auto exempt = emptyControls.find(index);
            // The second branding fills index 1 as English, so English's exemptions apply to it.
            const bool tessaroEnglishFill = branding == BrandingId::Tessaro && index == kRussian;
            QSet<QString> missing = anyWithText - withText[index];
            if (exempt != emptyControls.end()) missing -= exempt->second;
            if (tessaroEnglishFill) missing -= emptyControls.at(kEnglish);
            // Any control another language captions but this one leaves empty, after exemptions,
            // is listed.
            EXPECT_TRUE(missing.isEmpty()) << qPrintable(QStringList(missing.values()).join(u' '));

            UiTextTable table;
            for (const QString& name : neverFilled) table.Set(*UiTextByName(name), QStringLiteral("earlier"));
            FillUiTexts(table, index, branding);
            const std::uint32_t filledAs = tessaroEnglishFill ? kEnglish : index;
            for (const auto& [name, text] : TableTexts(table)) {
                if (neverFilled.contains(name)) {
                    EXPECT_EQ(text, "earlier") << qPrintable(name);
                    continue;
                }
                // An entry must be empty exactly when it is allowed to be: a text where none is
                // expected fails as well.
                bool mayBeEmpty = emptyEverywhere.contains(name);
                if (const auto e = emptyEntries.find(filledAs); e != emptyEntries.end()) {
                    mayBeEmpty |= e->second.contains(name);
                }
                // The second branding fills the wizard-question texts in every language, so no
                // exemption for them applies there.
                if (branding == BrandingId::Tessaro && askedInTheSecondBranding.contains(name)) mayBeEmpty = false;
                EXPECT_EQ(text.isEmpty(), mayBeEmpty) << qPrintable(name);
            }
        }
    }
}

// The texts one control or entry takes from another, in every language.
TEST_F(LanguageFill, CopiedTextsFollowTheirSource) {
    for (BrandingId branding : {BrandingId::Vellora, BrandingId::Tessaro}) {
        for (std::uint32_t index : kLanguages) {
            SCOPED_TRACE(Describe(branding, index));
            const std::unique_ptr<TfrmMain> form = FreshWindow(branding, index);
            const UiTextTable& t = UiTexts();
            // These four buttons carry the same caption as btStepChangeAddr in every language.
            for (const QAbstractButton* change : {form->btLitera, form->btSpeed, form->btStepLetter, form->btStepSpeed}) {
                EXPECT_EQ(change->text(), form->btStepChangeAddr->text()) << qPrintable(change->objectName());
            }
            EXPECT_EQ(form->btNext3->text(), form->btNext2->text());
            EXPECT_EQ(form->btSetupWizard3->text(), form->btSetupWizard2->text());
            EXPECT_EQ(form->lbStepTres_new->caption(), form->lbTres->caption());
            EXPECT_EQ(form->lbAddr2->caption(), t[UiText::txtCurrentNumber]);
            EXPECT_EQ(form->lbStepAddr2->caption(), t[UiText::txtCurrentNumber]);
            EXPECT_EQ(form->sLabel2->caption(), t[UiText::txtStepSensitivity]);
            EXPECT_EQ(t[UiText::txtAboutCaption], form->sbtAboutProgramm->toolTip());
            // Panel 5 of the status bar shows the firm name entry.
            EXPECT_EQ(form->StatusBar1->panelText(5), t[UiText::txtFirmName]);
            EXPECT_FALSE(t[UiText::txtAboutCaption].isEmpty());
        }
    }
}

// The delivered texts' misspellings are corrected wherever they show: in the
// captions, the table, the language panel and the first-launch list, in
// both brandings; the texts around them stay as delivered.
TEST_F(LanguageFill, MisspelledTextsShowCorrected) {
    struct Corrected {
        std::uint32_t index;
        const char* name;  // a control or a table entry
        const char* text;
    };
    // Each correction is checked only where the fill uses that language; names may be controls or
    // table entries.
    const Corrected corrected[] = {
        {kEnglish, "btSetupWizard2", "Setup Wizard"},
        {kEnglish, "btSetupWizard3", "Setup Wizard"},
        {kEnglish, "lbRxPower", "Setup Wizard \n\r(step-by-step guide)"},
        {kEnglish, "lbTreshold", "Triggering\nthreshold value"},
        {kEnglish, "lbStepTres_new", "Triggering\nthreshold value"},
        {kEnglish, "txtWizardTitle", "Setup Wizard"},
        {kRussian, "txtLetterSpare", "На приемнике установлена некорректная литера"},
        {kRussian, "txtSelectSearchType", "Выберите тип поиска подключенных извещателей"},
        {kFrench, "txtConnectionFailed", "Absence de connexion"},
        {kCzech, "txtStepAlignment", "Nastavování a nasměrování detektoru"},
        {kCzech, "lbOnlyTX",
         "Vysílač je připojený. \n\r Je možná pouze změna litery.\n\r Po nastavení litery odpojte kabel USB."},
    };
    const char* const misspelled[] = {"Wizzard",      "Triggeringr", "измениния",
                                      "неккоректная", "тип поиск подключенных",
                                      "nasměrováni ", "nasaveni",    "Absence de connection",
                                      "Francais"};

    for (BrandingId branding : {BrandingId::Vellora, BrandingId::Tessaro}) {
        for (std::uint32_t index : kLanguages) {
            SCOPED_TRACE(Describe(branding, index));
            const std::unique_ptr<TfrmMain> form = FreshWindow(branding, index);
            ShownTexts texts = TextsOf(*form);
            // std::map::merge keeps an existing key, so a control's caption wins over a table
            // entry with the same name.
            texts.merge(TableTexts(UiTexts()));
            for (int item = 0; item < form->cbLanguage->count(); ++item) {
                texts[QStringLiteral("cbLanguage.%1").arg(item)] = form->cbLanguage->itemText(item);
            }
            EXPECT_EQ(texts[QStringLiteral("sbtFrance")], QStringLiteral("Français"));
            // The corrected spelling must be the list's fourth item, index 3, the French index.
            EXPECT_EQ(form->cbLanguage->findText(QStringLiteral("Français")), 3);
            for (const auto& [name, text] : texts) {
                // No shown text, table entry or list item may contain any of the misspellings, in
                // any language or branding.
                for (const char* wrong : misspelled) {
                    EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << qPrintable(name) << ": " << wrong;
                }
            }
            // The second branding has no Russian: its index 1 is filled in English.
            const std::uint32_t filledAs = branding == BrandingId::Tessaro && index == kRussian ? kEnglish : index;
            for (const Corrected& c : corrected) {
                if (c.index == filledAs) {
                    EXPECT_EQ(texts[QLatin1String(c.name)], QString::fromUtf8(c.text)) << c.name;
                }
            }
            // Both Russian hints must contain the corrected phrase.
            if (filledAs == kRussian) {
                for (const char* hint : {"txtHintSelectDetector", "txtHintSetNumber"}) {
                    EXPECT_TRUE(texts[QLatin1String(hint)].contains(QStringLiteral("После изменения номера"))) << hint;
                }
            }
        }
    }
}

TEST_F(LanguageFill, FirstBrandingGivesEnglishToAnIndexWithoutTexts) {
    const ShownTexts english = TextsOf(*FreshWindow(BrandingId::Vellora, kEnglish));
    const auto englishTable = FreshTable(BrandingId::Vellora, kEnglish);
    // Every index in the list gives exactly the English window and table.
    for (std::uint32_t index : kIndexesWithoutTexts) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TextsOf(*FreshWindow(BrandingId::Vellora, index)), english);
        EXPECT_EQ(TableTexts(UiTexts()), englishTable);
    }
}

// Russian and every index without a language get the second branding's
// English texts, but the first branding's English About box.
TEST_F(LanguageFill, SecondBrandingGivesEnglishWithTheFirstAboutBoxToOtherIndexes) {
    const ShownTexts english = TextsOf(*FreshWindow(BrandingId::Tessaro, kEnglish));
    auto expected = FreshTable(BrandingId::Tessaro, kEnglish);
    const auto firstEnglish = FreshTable(BrandingId::Vellora, kEnglish);
    // The test first proves the About texts differ between the brandings, so the replacement is
    // not a no-op.
    for (const char* about : {"txtAboutTitle", "txtAboutText"}) {
        EXPECT_NE(expected[about], firstEnglish.at(about));
        expected[about] = firstEnglish.at(about);
    }
    // Russian and indexes without texts all give the second branding's English window, with the
    // first branding's About texts in the table.
    for (std::uint32_t index : {kRussian, 5u, 6u, 8u, 9u, 10u, 11u, 1000u}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TextsOf(*FreshWindow(BrandingId::Tessaro, index)), english);
        EXPECT_EQ(TableTexts(UiTexts()), expected);
    }
}

TEST_F(LanguageFill, SecondBrandingNamesItsSeriesAndFirmInEveryLanguage) {
    const UiText series[] = {UiText::txtModel41, UiText::txtModel42, UiText::txtModel43, UiText::txtModel44,
                             UiText::txtModel45, UiText::txtModel21, UiText::txtModel22, UiText::txtModel23,
                             UiText::txtModel31, UiText::txtModel10, UiText::txtModel16, UiText::txtModel17,
                             UiText::txtModel18, UiText::txtModel19};
    QSet<QString> firms;
    for (std::uint32_t index : kLanguages) {
        SCOPED_TRACE(index);
        // The second branding fills Russian as English.
        const std::uint32_t filledAs = index == kRussian ? kEnglish : index;
        const std::unique_ptr<TfrmMain> first = FreshWindow(BrandingId::Vellora, filledAs);
        const auto firstTable = TableTexts(UiTexts());
        const std::unique_ptr<TfrmMain> second = FreshWindow(BrandingId::Tessaro, index);
        const UiTextTable& t = UiTexts();

        QSet<QString> models;
        for (UiText model : series) {
            EXPECT_TRUE(t[model].startsWith(QStringLiteral("TESSARO-"))) << qPrintable(t[model]);
            models.insert(t[model]);
        }
        // All fourteen series names must be distinct.
        EXPECT_EQ(models.size(), std::size(series));
        // The transmitter entry is the same in both brandings.
        EXPECT_EQ(t[UiText::txtModel32], firstTable.at("txtModel32")) << "the transmitter keeps its word";

        firms.insert(second->StatusBar1->panelText(5));
        // Panel 5 shows the firm name, which must differ from the first branding's.
        EXPECT_NE(second->StatusBar1->panelText(5), first->StatusBar1->panelText(5));

        // In these three languages the title and About box equal the first branding's.
        if (index == kGerman || index == kFrench || index == kCzech) {
            EXPECT_EQ(second->windowTitle(), first->windowTitle());
            EXPECT_EQ(t[UiText::txtAboutTitle], firstTable.at("txtAboutTitle"));
            EXPECT_EQ(t[UiText::txtAboutText], firstTable.at("txtAboutText"));
        }
    }
    // One firm name across every language.
    EXPECT_EQ(firms.size(), 1);

    // English names the second series and firm in its caption and About box,
    // and asks the start-the-wizard question in English, as German and French do.
    const std::unique_ptr<TfrmMain> english = FreshWindow(BrandingId::Tessaro, kEnglish);
    const auto englishTable = TableTexts(UiTexts());
    EXPECT_TRUE(english->windowTitle().contains(QStringLiteral("TESSARO")));
    EXPECT_TRUE(englishTable.at("txtAboutText").endsWith(englishTable.at("txtFirmName")));
    EXPECT_NE(englishTable.at("txtWizardQuestion"), FreshTable(BrandingId::Vellora, kEnglish).at("txtWizardQuestion"));
    // German and French take the English question texts in the second branding, while Czech keeps
    // the first branding's.
    for (std::uint32_t index : {kGerman, kFrench}) {
        for (const char* asked : {"txtWizardQuestion", "txtYes", "txtNo"}) {
            EXPECT_EQ(FreshTable(BrandingId::Tessaro, index).at(asked), englishTable.at(asked)) << index;
        }
    }
    EXPECT_EQ(FreshTable(BrandingId::Tessaro, kCzech).at("txtWizardQuestion"),
              FreshTable(BrandingId::Vellora, kCzech).at("txtWizardQuestion"));
}

TEST_F(LanguageFill, VersionPanelFollowsTheVersionCheckAndOtherPanelsKeepTheirText) {
    // Run with the version flag both clear and set.
    for (std::uint8_t newer : {0, 1}) {
        NewVersionAvailable = newer;
        for (std::uint32_t index : kLanguages) {
            SCOPED_TRACE(index);
            TfrmMain form(VelloraBranding());
            const QString shownBefore[] = {"Vellora M50", "Firmware: 1.2", "COM 7", "Logic number 3"};
            // The first four panels are preset to show that ApplyLanguage leaves them alone.
            for (int panel = 0; panel < 4; ++panel) form.StatusBar1->setPanelText(panel, shownBefore[panel]);
            ApplyLanguage(form, index);
            // Panel 4 shows the newer-version text when the flag is set, otherwise the
            // latest-version text.
            EXPECT_EQ(form.StatusBar1->panelText(4),
                      UiTexts()[newer ? UiText::txtNewVersion : UiText::txtLatestVersion]);
            for (int panel = 0; panel < 4; ++panel) EXPECT_EQ(form.StatusBar1->panelText(panel), shownBefore[panel]);
        }
    }
}

TEST_F(LanguageFill, WizardStepTakesTheNewLanguage) {
    struct Case {
        std::int16_t step;
        std::uint8_t numberChange;
        UiText title;
        UiText hint;
        std::optional<UiText> hintEnd;
    };
    // Step 1 takes its texts from StepOneIsNumberChange: 1 gives the set-number texts, 0 the
    // select-detector texts. Steps 4 and 5 add an ending to the hint.
    const Case cases[] = {
        {1, 1, UiText::txtStepSetNumber, UiText::txtHintSetNumber, {}},
        {1, 0, UiText::txtStepSelectDetector, UiText::txtHintSelectDetector, {}},
        {2, 0, UiText::txtStepLetter, UiText::txtHintLetter, {}},
        {3, 1, UiText::txtStepSpeed, UiText::txtHintSpeed, {}},
        {4, 0, UiText::txtStepAlignment, UiText::txtHintAlignment, UiText::txtBackOrNext},
        {5, 0, UiText::txtStepSensitivity, UiText::txtHintSensitivity, UiText::txtBackOrFinish},
    };
    for (const Case& c : cases) {
        WizardStep = c.step;
        StepOneIsNumberChange = c.numberChange;
        TfrmMain form(VelloraBranding());
        // Filled once in English, so the language switch must rewrite the captions.
        ApplyLanguage(form, kEnglish);
        for (std::uint32_t index : {kGerman, kCzech}) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << ", language " << index);
            ApplyLanguage(form, index);
            const UiTextTable& t = UiTexts();
            // The caption is assembled as the step word, the step number, ": " and the title; for
            // Russian step 3 that gives the literal checked below.
            EXPECT_EQ(form.lbStep->caption(),
                      t[UiText::txtStep] + QString::number(c.step) + QStringLiteral(": ") + t[c.title]);
            EXPECT_EQ(form.lbHint->caption(), t[c.hint] + (c.hintEnd ? t[*c.hintEnd] : QString()));
        }
    }

    WizardStep = 3;
    TfrmMain russian(VelloraBranding());
    ApplyLanguage(russian, kRussian);
    EXPECT_EQ(russian.lbStep->caption(), QStringLiteral("Шаг 3: Установка скорости преодоления"));
}

TEST_F(LanguageFill, NoWizardStepKeepsTheStepTexts) {
    // Steps 0 and 6 are outside the wizard, so the step and hint captions keep what they showed.
    for (std::int16_t step : {0, 6}) {
        WizardStep = step;
        TfrmMain form(VelloraBranding());
        form.lbStep->setCaption(QStringLiteral("step shown before"));
        form.lbHint->setCaption(QStringLiteral("hint shown before"));
        ApplyLanguage(form, kFrench);
        EXPECT_EQ(form.lbStep->caption(), "step shown before") << step;
        EXPECT_EQ(form.lbHint->caption(), "hint shown before") << step;
    }
}

// The English texts as the program shows them: their own line breaks, quotes,
// separators at the end of prefixes, and the Russian start-the-wizard texts.
TEST(EnglishTexts, KeepTheirLineBreaksAndQuotes) {
    UiTextTable table;
    FillUiTexts(table, 0, BrandingId::Vellora);
    // Exact English texts, including the Russian start-the-wizard texts, line breaks, quotes and
    // trailing separators of prefixes; the last two entries are expected empty.
    const std::pair<UiText, const char*> expected[] = {
        {UiText::txtConnectionFailed, "Connection failed."},
        {UiText::txtFoundPrefix, "Found : "},
        {UiText::txtModel41, "Vellora M50"},
        {UiText::txtModel19, "Vellora 500(compatibility)"},
        {UiText::txtModel32, "Transmitter"},
        {UiText::txtWizardQuestion, "Хотите ли вы запустить мастер настройки?"},
        {UiText::txtYes, "&Да"},
        {UiText::txtStep, "Step "},
        {UiText::txtDetectorCount, "Quantity of sensors in the line. - "},
        {UiText::txtBackOrNext, "\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
        {UiText::txtBackOrFinish,
         "\n\r   Click \"Back\" to return.\n\r   Click \"Finish \" to finish the configuration."},
        {UiText::txtManualHint, "Attention: manual search type allows to work with \nonly one detector."},
        {UiText::txtHintSupply,
         "   The window to the right should contain the supply value equal to 9 … 30 V.\n\r\n\r   "
         "Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
        {UiText::txtHintSelectDetector,
         "   To begin sensor configuration choose the sensor number in the popup list in the window "
         "to the right.\n\r\n\r\n\r   Click \"Next\" to continue."},
        {UiText::txtAboutText,
         "The program is intended to configure\n\rMicrowave Bistatic sensors VELLORA-M,\n\rproduced by "
         "OOO Marvesta"},
        {UiText::txtAboutCaption, "About programm"},
        {UiText::txtFirmware, "Firmware: "},
        {UiText::txtLevelNormal, ""},
        {UiText::txtLetterOk, ""},
    };
    for (const auto& [entry, text] : expected) {
        EXPECT_EQ(table[entry], QString::fromUtf8(text)) << NameOf(entry).toString().toStdString();
    }
    // The invalid-port entry only has to hold some text.
    EXPECT_FALSE(table[UiText::txtInvalidPort].isEmpty());
}

}  // namespace
}  // namespace vellora
