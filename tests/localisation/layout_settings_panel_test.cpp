/*
 * Runs the settings panel rules on a model whose row panels carry the heights the frame gives a
 * 454-high panel. The tests check the per-language layout of the alignment caption and speed unit,
 * which rows move when maximized, the third caption line keeping its place across language
 * switches, and integer truncation at extreme heights and widths.
 */
#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// The settings panel's rows as the frame leaves them for a panel 454 high.
LayoutModel SettingsPanel(bool maximized = false) {
    // The heights fixed here are the header (29), two row pairs (140/142 and 142), and the lower
    // pair (213 each), as the frame sizes them.
    LayoutModel m = DesignModel();
    m.window.maximized = maximized;
    m.At(sPanel15).height = 29;
    m.At(sPanel14).height = 140;
    m.At(sPanel11).height = 142;
    m.At(sPanel16).height = 142;
    m.At(sPanel9).height = 213;
    m.At(sPanel10).height = 213;
    return m;
}

TEST(LayoutSettingsPanel, EnglishAtTheDesignSize) {
    LayoutModel m = SettingsPanel();
    RunArea(m, SettingsPanelRules(), Language::English);
    ExpectPlaced(m, {
        {sLabel7, Left, 29}, {sLabel7, Top, 2},
        {stARUValue, Left, 171}, {stARUValue, Top, 20}, {lbARUValue, Left, 16}, {lbARUValue, Top, 20},
        {lbARUValue2, Left, 11}, {lbARUValue2, Top, 41}, {btARU, Left, 80}, {btARU, Top, 81},
        {lbSpeed, Left, 16}, {lbSpeed, Top, 24}, {stSpeed, Left, 171}, {stSpeed, Top, 53},
        {lbSpeed3, Left, 276}, {lbSpeed3, Top, 56}, {btSpeed, Left, 80}, {btSpeed, Top, 82},
        {lbAddr, Left, 10}, {lbAddr2, Left, 16}, {lbAddr2, Top, 24}, {stAddr, Left, 171}, {stAddr, Top, 53},
        {btChangeAddr, Left, 80}, {btChangeAddr, Top, 82},
        {edUst, Top, 19}, {lbUst, Left, 11}, {lbUst, Top, 21}, {lbUst2, Left, 15}, {lbUst2, Top, 94},
        {btNext, Top, 162}, {edTres, Top, 19}, {lbTres, Left, 19}, {lbTres, Top, 21},
        {lbTres2, Left, 10}, {lbTres2, Top, 85}, {btCloseSetting, Top, 162},
    });
    // English sets nothing of the empty third line: it stays where it was.
    EXPECT_EQ(m.At(lbARUValue3), DesignGeometry(lbARUValue3));
}

// The third caption line is widened to 7, so its centring under the second line gives a visible
// Left. German centres that line without setting its Top, which therefore keeps its design value.
TEST(LayoutSettingsPanel, AlignmentCaptionAndSpeedUnitPerLanguage) {
    struct Case {
        Language language;
        std::initializer_list<Expected> expected;
    };
    const Case cases[] = {
        {Language::Russian,
         {{lbARUValue2, Left, 16}, {lbARUValue2, Top, 29}, {lbARUValue, Left, 21}, {lbARUValue, Top, 8},
          {lbARUValue3, Left, 62}, {lbARUValue3, Top, 50}, {stSpeed, Left, 171},
          {lbSpeed3, Left, 281}, {lbSpeed3, Top, 61}, {lbSpeed, Left, 16}}},
        // German stacks two lines but centres the (empty) third one.
        {Language::German,
         {{lbARUValue2, Left, 16}, {lbARUValue2, Top, 41}, {lbARUValue, Left, 21}, {lbARUValue, Top, 20},
          {lbARUValue3, Left, 62}, {lbARUValue3, Top, DesignGeometry(lbARUValue3).top},
          {stSpeed, Left, 176}, {lbSpeed3, Left, 277}, {lbSpeed3, Top, 61}, {lbSpeed, Left, 3}}},
        {Language::French,
         {{lbARUValue, Top, 8}, {lbARUValue3, Top, 50}, {lbSpeed3, Left, 276}, {lbSpeed3, Top, 61}}},
        {Language::Czech,
         {{lbARUValue, Top, 8}, {lbARUValue3, Top, 50}, {lbSpeed3, Left, 276}, {lbSpeed3, Top, 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        LayoutModel m = SettingsPanel();
        // At width 7, centring under a second line of width w starting at 16 gives a Left of 16 +
        // (w - 7) / 2.
        m.At(lbARUValue3).width = 7;
        RunArea(m, SettingsPanelRules(), c.language);
        ExpectPlaced(m, c.expected);
    }
}

// Maximizing moves the speed and address rows down (lbSpeed from 24 to 35), while the level value
// row keeps Tops 20, 20 and 41, the same as in the normal layout.
TEST(LayoutSettingsPanel, MaximizedMovesTheSpeedRowButNotTheLevelValue) {
    LayoutModel m = SettingsPanel(true);
    RunArea(m, SettingsPanelRules());
    ExpectPlaced(m, {
        {lbSpeed, Top, 35}, {stSpeed, Top, 64}, {lbSpeed3, Top, 67}, {btSpeed, Top, 71}, {btARU, Top, 70},
        {lbAddr2, Top, 35}, {stAddr, Top, 64}, {btChangeAddr, Top, 71},
        {stARUValue, Top, 20}, {lbARUValue, Top, 20}, {lbARUValue2, Top, 41},
    });
}

// The same model is carried across three languages. Russian sets the third line's Top to 50.
// German then recentres it under a 120-wide second line, giving 16 + (120 - 7) / 2 = 72, and
// leaves the Top alone. English sets neither, so both values stand.
TEST(LayoutSettingsPanel, ThirdLineCarriesItsPlaceAcrossLanguages) {
    LayoutModel m = SettingsPanel();
    m.At(lbARUValue3).width = 7;
    RunArea(m, SettingsPanelRules(), Language::Russian);
    m.At(lbARUValue2).width = 120;  // the German caption's second line
    RunArea(m, SettingsPanelRules(), Language::German);
    ExpectPlaced(m, {{lbARUValue3, Top, 50}, {lbARUValue3, Left, 16 + (120 - 7) / 2}});
    RunArea(m, SettingsPanelRules(), Language::English);
    ExpectPlaced(m, {{lbARUValue3, Top, 50}, {lbARUValue3, Left, 16 + (120 - 7) / 2}});
}

// Small row heights and a wide label check where truncation happens. btNext's Top reads 1 + 67
// because (101 * 2) / 3 = 67, whereas 2 * (101 / 3) would give 66. A 190-wide lbTres gives Left
// -5, with no clamping.
TEST(LayoutSettingsPanel, FactorsTruncationAndThirdsAtTheEdges) {
    LayoutModel m = SettingsPanel();
    m.At(sPanel11).height = 100;
    m.At(sPanel9).height = 101;
    m.At(lbTres).width = 190;
    RunArea(m, SettingsPanelRules());
    ExpectPlaced(m, {
        {btSpeed, Top, 47},  // 100 * 0.83 lies just below 83
        {lbSpeed, Top, 17},
        {btNext, Top, 1 + 67},  // the third band starts at (101 * 2) / 3, not 2 * (101 / 3)
        {lbTres, Left, -5},
    });

    // The model from the previous step is reused with only sPanel11 changed, so the other inputs
    // stay as set above.
    m.At(sPanel11).height = 40;
    RunArea(m, SettingsPanelRules());
    EXPECT_EQ(m.T(btSpeed), -1);  // -1.8 truncated toward zero

    // A second line wider than the first by an odd or even amount halves toward zero.
    for (const int secondWidth : {99, 100}) {
        // Widths 99 and 100 over 89 give differences of 10 and 11. Both halve to 5, so both leave
        // lbARUValue2 at the same Left.
        m.At(lbARUValue).width = 89;
        m.At(lbARUValue2).width = secondWidth;
        RunArea(m, SettingsPanelRules());
        EXPECT_EQ(m.L(lbARUValue2), 11) << secondWidth;
    }
}

}  // namespace
}  // namespace vellora::layout
