/*
 * Checks the full layout pass. RunLayoutPass runs over models built by DesignModel or
 * MaximizedModel, and the tests compare the placements it writes for each language, whether a
 * second pass or a language switch moves anything, how out-of-range language indexes fall back,
 * and whether the search screens are centred at several sizes. The last tests read the rule tables
 * themselves: which sequence numbers each screen area may use, how many rules each language gets,
 * and where lettered rules fall in the pass order. Each test builds its own model, so no state
 * carries from one test to the next.
 */
#include "layout_test_support.h"

#include <algorithm>
#include <map>
#include <set>

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// The model is taken by value, so the pass works on a copy and the caller's model stays as it was.
// This is what lets passes be chained, as in AfterPass(AfterPass(model, a), b), with every
// intermediate state kept intact.
LayoutModel AfterPass(LayoutModel m, int languageIndex) {
    RunLayoutPass(m, languageIndex);
    return m;
}

// The same expectation list is checked for every language, and values that vary by language are
// chosen inside the list. For example, stSpeed's Left is 176 in German and 171 in every other
// language.
TEST(LayoutPass, DesignWindowGivesEachAreasDesignPlaces) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        const LayoutModel m = AfterPass(DesignModel(), static_cast<int>(language));
        ExpectPlaced(m, {
            // frame: the columns meet, the wizard's two panels fill the width
            {sPanel5, Left, 0}, {sPanel3, Left, 320}, {sPanel3, Width, 376}, {sPanel2, Left, 696},
            {PanelStep, Left, 0}, {PanelSetup, Left, 450}, {PanelSetup, Width, 566}, {PanelSetup, Height, 454},
            {sPanel18, Width, 374}, {sPanel18, Height, 29}, {PanelUst, Width, 566}, {PanelUst, Height, 454},
            // settings panel rows as the frame sizes them
            {stARUValue, Top, 20}, {stSpeed, Left, language == Language::German ? 176 : 171}, {btSpeed, Top, 82},
            // wizard
            {lbHint, Top, 72}, {btNextStep, Top, 403}, {PanelLetter, Left, 123}, {PanelLetter, Top, 120},
            {cbStepAddress, Left, 240},
            // bar graph and wizard gauge in a setup panel of 566 x 454
            {shUst1, Left, 42}, {shUst1, Top, 329}, {shUst80, Left, 517}, {shUst80, Top, 13},
            {cStepZone1, Left, 233}, {cStepZone1, Top, 52}, {imTresStep, Top, 145},
            // sensitivity gauge under a header band of 29
            {cZone1, Top, 66}, {Image2, Top, 159}, {lbPercent100, Left, 48}, {cZone1, Left, 121},
        });
    }
}

// The loop checks, per language, the placements that depend on the captions' language inside the
// maximized 1920 x 1080 window. The single pass after it, at index 0, checks the frame geometry,
// which does not change with language.
TEST(LayoutPass, MaximizedFullHdWindow) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        const LayoutModel m = AfterPass(MaximizedModel(1920, 1080), static_cast<int>(language));
        const bool german = language == Language::German;
        // The letter caption's Left is 44 in German, 11 in French and 64 in English, Russian and
        // Czech.
        const int letterCaptionLeft = german ? 44 : language == Language::French ? 11 : 64;
        ExpectPlaced(m, {
            // the sensitivity group centred in a panel of 640
            {lbPercent100, Left, 180}, {cZone1, Left, 253}, {Image2, Left, 253},
            {lbTreshold, Left, german ? 371 : 366},
            {lbLetter, Left, letterCaptionLeft}, {stSpeed, Left, german ? 176 : 171},
            {lbSpeed, Top, 75}, {btSpeed, Top, 192},
        });
    }
    // The side margins are 320 each, so pnRight starts at 1920 - 320 = 1600. The manual search
    // panel sPanel17 sits at (451, 267), which matches (1920 - 1017) / 2 and (1080 - 546) / 2, the
    // centring the search-screen test below checks.
    const LayoutModel m = AfterPass(MaximizedModel(1920, 1080), 0);
    ExpectPlaced(m, {
        {pnLeft, Width, 320}, {pnRight, Width, 320}, {pnRight, Left, 1600},
        {sPanel5, Left, 320}, {sPanel3, Left, 640}, {sPanel3, Width, 640}, {sPanel2, Left, 1280},
        {PanelStep, Left, 320}, {PanelSetup, Left, 770}, {PanelSetup, Width, 830}, {PanelSetup, Height, 969},
        {sPanel2, Height, 969}, {sPanel15, Height, 63}, {sPanel14, Height, 300}, {sPanel11, Height, 303},
        {sPanel9, Height, 455},
        {sPanel17, Left, 451}, {sPanel17, Top, 267},
        {shUst1, Left, 174}, {cStepZone1, Left, 365}, {cStepZone1, Top, 309},
    });
}

// A second pass over a pass's own result must leave every control's geometry unchanged, for each
// starting state and each language.
TEST(LayoutPass, RunningTwiceChangesNothing) {
    struct State {
        const char* name;
        LayoutModel model;
    };
    State states[] = {{"design", DesignModel()}, {"maximized", MaximizedModel(1920, 1080)},
                      {"one detector", DesignModel()}};
    // The third state hides both address controls, so the no-address layout is covered too.
    states[2].model.cbAddressVisible = false;
    states[2].model.lbAddressVisible = false;
    for (State& state : states) {
        for (Language language : kLanguages) {
            SCOPED_TRACE(std::string(state.name) + " " + LanguageName(language));
            const LayoutModel once = AfterPass(state.model, static_cast<int>(language));
            ExpectSameGeometry(AfterPass(once, static_cast<int>(language)), once, "second pass");
        }
    }
}

// The test's context string names 2 as German and 3 as French, following the order in which
// LanguageName lists the languages.
TEST(LayoutPass, SwitchingLanguagesBackAndForthSettlesOnOneLayout) {
    // Apart from the two places only some languages set, a language's layout
    // does not depend on the language before it.
    LayoutModel viaGerman = AfterPass(AfterPass(DesignModel(), 2), 3);
    LayoutModel direct = AfterPass(DesignModel(), 3);
    // These two places are copied from the direct run so that they are left out of the comparison:
    // values German writes there would otherwise still stand after the French pass.
    viaGerman.At(lbStepSpeed) = direct.At(lbStepSpeed);
    viaGerman.At(lbARUValue3) = direct.At(lbARUValue3);
    ExpectSameGeometry(viaGerman, direct, "French after German");
}

// Indexes past the five languages and negative indexes must give exactly the same geometry as
// index 0.
TEST(LayoutPass, IndexesOutsideTheFiveLanguagesLayOutAsEnglish) {
    const LayoutModel english = AfterPass(DesignModel(), 0);
    for (const int index : {5, 6, 8, 11, -1, 1000}) {
        ExpectSameGeometry(AfterPass(DesignModel(), index), english, "index " + std::to_string(index));
    }
}

// Each of the four sizes is run both normal and maximized. The search controls are centred on the
// client width, and the manual search controls are centred on their panel's own width.
TEST(LayoutPass, SearchScreensAndPromptAreCentredAtEverySize) {
    const std::pair<int, int> sizes[] = {{1016, 565}, {1280, 720}, {1920, 1080}, {2560, 1440}};
    for (const auto& [width, height] : sizes) {
        for (const bool maximized : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (maximized ? " maximized" : ""));
            LayoutModel m = DesignModel(width, height);
            m.window.maximized = maximized;
            RunLayoutPass(m, 0);
            for (Ctl c : {lbSearch, pbSearch, lbCountDevice, btSetupWizard2, cbLanguage, lbLanguage}) {
                // A 1 px tolerance absorbs the integer halving of odd widths.
                EXPECT_NEAR(m.L(c) + m.W(c) / 2.0, width / 2.0, 1.0) << ControlName(c);
            }
            // The stop and next buttons flank the wizard button symmetrically.
            EXPECT_EQ(m.L(btSetupWizard2) - (m.L(btStopSearch) + m.W(btStopSearch)),
                      m.L(btNext2) - (m.L(btSetupWizard2) + m.W(btSetupWizard2)));
            // The manual search panel stays at (0, 0) unless the window is maximized; then it is
            // centred. For 1280 x 720 that gives Left (1280 - 1017) / 2 = 131 and Top (720 - 546)
            // / 2 = 87.
            const int panelLeft = maximized ? (width - 1017) / 2 : 0;
            const int panelTop = maximized ? (height - 546) / 2 : 0;
            ExpectPlaced(m, {{sPanel17, Left, panelLeft}, {sPanel17, Top, panelTop}});
            // These controls are measured against sPanel17's width rather than the window's,
            // because their Left is taken relative to the panel.
            for (Ctl c : {lbComPort, cbComPort, lbNumber, edAddress, btSetupWizard3, lbDetectSensor}) {
                EXPECT_NEAR(m.L(c) + m.W(c) / 2.0, m.W(sPanel17) / 2.0, 1.0) << ControlName(c);
            }
        }
    }
}

// The checks read the model's write log rather than values. Controls the window docks, such as
// sPanel1 and shState, are never written; the slider gets only its Left; and segment heights are
// not written by the pass.
TEST(LayoutPass, WritesOnlyWhatTheRulesOwn) {
    LayoutModel m = DesignModel();
    RunLayoutPass(m, 0);
    EXPECT_FALSE(m.WrittenAny(sPanel1));
    EXPECT_FALSE(m.WrittenAny(shState));
    EXPECT_FALSE(m.Written(imSlider, Top));
    // Docking sets these widths, so at most one of the two may show up as written by a rule.
    EXPECT_FALSE(m.Written(sPanel3, Width) && m.Written(sPanel18, Width));  // docking, not a rule
    EXPECT_FALSE(m.Written(shUst1, Height));
    EXPECT_TRUE(m.Written(imSlider, Left));
    EXPECT_TRUE(m.Written(shUst80, Left));
    EXPECT_TRUE(m.Written(lbAddress2, Width));
}

// Which run of sequence numbers each screen area holds.
TEST(LayoutRuleTables, EveryNumberOnceInItsAreasRunsInEveryLanguage) {
    using Runs = std::vector<std::pair<int, int>>;
    // Each area's rule table is paired with the inclusive runs of sequence numbers its rules may
    // carry; for instance, the bar graph holds 111 to 128 and 276 to 287.
    const std::pair<std::span<const Rule>, Runs> areas[] = {
        {FrameRules(), {{2, 25}, {105, 106}, {214, 222}, {245, 253}, {345, 347}}},
        {SearchScreenRules(), {{26, 39}, {153, 154}, {289, 290}, {292, 311}}},
        {LeftColumnRules(), {{46, 46}, {49, 55}, {59, 62}, {66, 71}, {168, 172}, {176, 178}, {182, 184}}},
        {SettingsPanelRules(),
         {{47, 47}, {76, 84}, {89, 94}, {100, 104}, {107, 110}, {129, 132}, {189, 189}, {192, 199}, {204, 210}}},
        {SensitivityPanelRules(), {{48, 48}, {133, 152}, {155, 156}, {190, 190}, {223, 244}, {254, 275}, {288, 288},
                                   {291, 291}}},
        {WizardStepRules(), {{1, 1}, {40, 45}, {56, 58}, {63, 65}, {72, 75}, {85, 88}, {95, 99}, {157, 167},
                             {173, 175}, {179, 181}, {185, 188}, {200, 203}, {210, 213}, {348, 353}}},
        {BarGraphRules(), {{111, 128}, {276, 287}}},
        {WizardGaugeRules(), {{312, 344}}},
    };
    // For each language, every rule, whether or not it applies to that language, must carry a
    // number inside its own area's runs. The numbers of the unlettered rules that do apply are
    // collected for the coverage check below.
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        std::set<int> numbers;
        for (const auto& [rules, runs] : areas) {
            for (const Rule& rule : rules) {
                const bool inRun = std::ranges::any_of(runs, [&](const auto& run) {
                    return rule.seq.number >= run.first && rule.seq.number <= run.second;
                });
                EXPECT_TRUE(inRun) << rule.seq.number;
                // Lettered rules such as 210a are left out, so the set records only base numbers.
                if (rule.IsFor(language) && rule.seq.letter == '\0') {
                    numbers.insert(rule.seq.number);
                }
            }
        }
        // Each language's sequence holds every number at most once per condition.
        std::map<std::tuple<int, char, int>, int> seen;
        // The key is number, letter and condition, so the same number may appear once under each
        // different condition.
        for (const Rule* rule : PassSequence(language)) {
            const auto key = std::make_tuple(rule->seq.number, rule->seq.letter, static_cast<int>(rule->when));
            EXPECT_EQ(++seen[key], 1) << rule->seq.number << rule->seq.letter;
        }
        // 127 and 191 stand for no rule; 194 is English's alone.
        for (int n = 1; n <= 353; ++n) {
            // Every number from 1 to 353 must appear except 127 and 191, and 194 must appear only
            // in English.
            const bool expected = n != 127 && n != 191 && (n != 194 || language == Language::English);
            EXPECT_EQ(numbers.contains(n), expected) << n;
        }
    }
}

// The count runs RuleSequence over a single area and counts the rules that result for the given
// language. The settings panel gets 45 rules in English, 46 in German, and 47 in Russian, French
// and Czech.
TEST(LayoutRuleTables, RuleCountsPerLanguage) {
    const auto count = [](std::span<const Rule> area, Language language) {
        return RuleSequence({area}, language).size();
    };
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        EXPECT_EQ(count(SearchScreenRules(), language), 38u);
        EXPECT_EQ(count(WizardGaugeRules(), language), 33u);
        const std::size_t settings = language == Language::English  ? 45u
                                     : language == Language::German ? 46u
                                                                    : 47u;
        EXPECT_EQ(count(SettingsPanelRules(), language), settings);
    }
}

// In German's pass sequence, 210a must come straight after 210 and straight before 211. The ASSERT
// stops the test before the neighbours are read if 210a is missing.
TEST(LayoutRuleTables, LetteredRulesRunRightAfterTheirNumber) {
    const std::vector<const Rule*>& german = PassSequence(Language::German);
    const auto at = std::ranges::find_if(german, [](const Rule* r) { return r->seq == Seq(210, 'a'); });
    ASSERT_NE(at, german.end());
    EXPECT_EQ((*(at - 1))->seq, Seq(210));
    EXPECT_EQ((*(at + 1))->seq, Seq(211));
}

}  // namespace
}  // namespace vellora::layout
