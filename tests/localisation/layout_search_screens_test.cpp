/*
 * Runs the search-screen rules alone through RunArea, on the design model or variants of it. The
 * tests cover the automatic search stack, integer halving without clamping, the manual search
 * group that settles only on its second pass, division by three toward zero, centring of the
 * manual panel only when the window is maximized, and the spacing of the first-launch prompt.
 * Every test except the settling one starts from a fresh model.
 */
#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

TEST(LayoutSearchScreens, AutomaticSearchStacksUnderTheWindowsMiddle) {
    LayoutModel m = DesignModel();
    m.window.outerHeight = 600;
    RunArea(m, SearchScreenRules());
    ExpectPlaced(m, {
        {lbSearch, Top, 170}, {pbSearch, Top, 215}, {lbCountDevice, Top, 277},
        {btSetupWizard2, Top, 420}, {btNext2, Top, 420}, {btStopSearch, Top, 420}, {btReSearch, Top, 420},
        {btSetupWizard2, Left, 428}, {btNext2, Left, 618}, {btStopSearch, Left, 238}, {btReSearch, Left, 238},
        {lbSearch, Left, 400}, {pbSearch, Left, 395}, {lbCountDevice, Left, 450},
    });
}

// With outerHeight set to 151 and lbSearch widened to outerWidth - 931, the label lands at Top -54
// and Left 465. The negative Top shows the rules do not clamp results to the window.
TEST(LayoutSearchScreens, HalvingRoundsTowardZeroAndNothingIsClamped) {
    LayoutModel m = DesignModel();
    m.window.outerHeight = 151;
    m.At(lbSearch).width = m.window.outerWidth - 931;
    RunArea(m, SearchScreenRules());
    EXPECT_EQ(m.T(lbSearch), -54);
    EXPECT_EQ(m.L(lbSearch), 465);
}

// The group's top is reckoned from where the previous pass left the COM-port
// label and the edit box: the first pass starts from the window definition,
// where they stand 70 px apart, and the group settles from the second on.
TEST(LayoutSearchScreens, ManualSearchGroupSettlesOnTheSecondPass) {
    struct Expected {
        int comPortTop, listTop, numberTop, editTop, buttonsTop, messageTop;
    };
    // The first row comes from the window definition. The second and third rows are equal, each 16
    // above the first, which shows the group has settled.
    const Expected passes[] = {
        {149, 181, 236, 268, 411, 318},
        {133, 165, 220, 252, 395, 302},
        {133, 165, 220, 252, 395, 302},
    };
    // The model is kept across the loop because each pass reads where the previous pass left the
    // COM-port label and the edit box.
    LayoutModel m = DesignModel();
    int pass = 0;
    for (const Expected& e : passes) {
        SCOPED_TRACE(++pass);
        RunArea(m, SearchScreenRules());
        ExpectPlaced(m, {
            {sPanel17, Left, 0}, {sPanel17, Top, 0},
            {lbComPort, Top, e.comPortTop}, {cbComPort, Top, e.listTop}, {lbNumber, Top, e.numberTop},
            {edAddress, Top, e.editTop}, {btStart, Top, e.buttonsTop}, {btNext3, Top, e.buttonsTop},
            {btSetupWizard3, Top, e.buttonsTop}, {lbDetectSensor, Top, e.messageTop},
            {btSetupWizard3, Left, 428}, {btNext3, Left, 618}, {btStart, Left, 238},
            {cbComPort, Left, 458}, {edAddress, Left, 458}, {lbComPort, Left, 430}, {lbNumber, Left, 420},
        });
    }
}

// The group's share is 508 / 3 = 169 in integer division, so lbComPort's Top is 169 - 20 = 149,
// the same value as the first pass in the settling test.
TEST(LayoutSearchScreens, ManualSearchGroupDividesByThreeTowardZero) {
    LayoutModel m = DesignModel();
    // 546 - 38 = 508 left for the group in the window definition: 169, not 169.33.
    RunArea(m, SearchScreenRules());
    EXPECT_EQ(m.T(lbComPort), 169 - 20);
    // A panel so low that the group's share is -5: -1, not -2.
    m = DesignModel();
    // A panel height of 546 - 508 - 5 = 33 gives a share of -5, and C++ division turns -5 / 3 into
    // -1, so the Top is -21.
    m.At(sPanel17).height = 546 - 508 - 5;
    RunArea(m, SearchScreenRules());
    EXPECT_EQ(m.T(lbComPort), -1 - 20);
}

// At 1500 x 900 the maximized panel is centred at ((1500 - 1017) / 2, (900 - 546) / 2) = (241,
// 177). Un-maximizing the same model returns the panel to (0, 0) but leaves lbComPort's Left
// unchanged, which shows that position is relative to the panel.
TEST(LayoutSearchScreens, ManualSearchPanelIsCentredOnlyWhenMaximized) {
    LayoutModel m = MaximizedModel(1500, 900);
    RunArea(m, SearchScreenRules());
    ExpectPlaced(m, {{sPanel17, Left, 241}, {sPanel17, Top, 177}});
    const int insideLeft = m.L(lbComPort);

    m.window.maximized = false;
    RunArea(m, SearchScreenRules());
    ExpectPlaced(m, {{sPanel17, Left, 0}, {sPanel17, Top, 0}, {lbComPort, Left, insideLeft}});
}

TEST(LayoutSearchScreens, FirstLaunchPromptFollowsTheSensitivityPanelsHeight) {
    // For both label heights the combo must sit 12 px below the label's bottom edge. Absolute
    // positions are checked only for the height of 23.
    for (const int labelHeight : {23, 40}) {
        LayoutModel m = DesignModel();
        m.At(lbLanguage).height = labelHeight;
        RunArea(m, SearchScreenRules());
        EXPECT_EQ(m.T(lbLanguage) + labelHeight + 12, m.T(cbLanguage));
        if (labelHeight == 23) {
            ExpectPlaced(m, {{cbLanguage, Top, 199}, {lbLanguage, Top, 164},
                             {cbLanguage, Left, 424}, {lbLanguage, Left, 228}});
        }
    }
}

}  // namespace
}  // namespace vellora::layout
