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

TEST(LayoutSearchScreens, HalvingRoundsTowardZeroAndNothingIsClamped) {
    LayoutModel m = DesignModel();
    m.window.outerHeight = 151;
    m.At(lbSearch).width = m.window.outerWidth - 931;
    RunArea(m, SearchScreenRules());
    EXPECT_EQ(m.T(lbSearch), -54);
    EXPECT_EQ(m.L(lbSearch), 465);
}

TEST(LayoutSearchScreens, ManualSearchGroupStandsStillFromTheFirstPass) {
    LayoutModel m = DesignModel();
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        RunArea(m, SearchScreenRules());
        ExpectPlaced(m, {
            {sPanel17, Left, 0}, {sPanel17, Top, 0},
            {lbComPort, Top, 133}, {cbComPort, Top, 165}, {lbNumber, Top, 220}, {edAddress, Top, 252},
            {btStart, Top, 395}, {btNext3, Top, 395}, {btSetupWizard3, Top, 395}, {lbDetectSensor, Top, 302},
            {btSetupWizard3, Left, 428}, {btNext3, Left, 618}, {btStart, Left, 238},
            {cbComPort, Left, 458}, {edAddress, Left, 458}, {lbComPort, Left, 430}, {lbNumber, Left, 420},
        });
    }
}

TEST(LayoutSearchScreens, ManualSearchGroupDividesByThreeTowardZero) {
    LayoutModel m = DesignModel();
    m.At(sPanel17).height = 546 + 49;  // the group's free height becomes 508
    RunArea(m, SearchScreenRules());
    EXPECT_EQ(m.T(lbComPort), 169 - 20);
}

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
