#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// The left column as the frame leaves it for a settings panel 454 high.
LayoutModel LeftColumn(bool maximized) {
    LayoutModel m = DesignModel();
    m.window.maximized = maximized;
    m.At(sPanel6).height = 140;
    m.At(sPanel7).height = 142;
    m.At(sPanel8).height = 142;
    return m;
}

TEST(LayoutLeftColumn, RowsDrawTowardTheMiddleWhenMaximized) {
    struct Case {
        bool maximized;
        int comboTop, captionTop, hintTop, upperTop, buttonTop;
    };
    // 48, not 49: the double nearest 0.35 lies just below it. Maximized, the
    // hint would start at 50, above the caption's bottom (52 + 25): it moves
    // under the caption.
    const Case cases[] = {{false, 30, 34, 68, 24, 82}, {true, 48, 52, 77, 35, 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximized);
        LayoutModel m = LeftColumn(c.maximized);
        RunArea(m, LeftColumnRules());
        ExpectPlaced(m, {
            {cbAddress, Top, c.comboTop}, {lbAddress, Top, c.captionTop}, {lbAddress2, Top, c.hintTop},
            {lbRxPower, Top, c.upperTop}, {stLetter, Top, c.upperTop},
            {btSetupWizard, Top, c.buttonTop}, {btLitera, Top, c.buttonTop},
        });
    }
}

TEST(LayoutLeftColumn, HintIsCentredWhileOnlyOneDetectorIsOnTheLine) {
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized);
        LayoutModel m = LeftColumn(maximized);
        m.cbAddressVisible = false;
        m.lbAddressVisible = false;
        RunArea(m, LeftColumnRules());
        ExpectPlaced(m, {{lbAddress2, Top, 49}, {lbAddress2, Width, 256}, {lbAddress2, Left, 32}});
    }
    // One of the two still marked visible: the row keeps its normal hint place.
    LayoutModel m = LeftColumn(false);
    m.cbAddressVisible = false;
    RunArea(m, LeftColumnRules());
    EXPECT_EQ(m.T(lbAddress2), 68);
}

// The hint never starts above the number caption's bottom, whatever the
// row's height and the caption's lines; with the number row hidden it is
// centred on the row all the same.
TEST(LayoutLeftColumn, HintStartsBelowTheNumberCaption) {
    struct Case {
        int rowHeight;
        int captionHeight;
        bool maximized;
        int hintTop;
        int loneHintTop;
    };
    const Case cases[] = {
        {140, 25, false, 68, 49},   // a one-line caption ends above the hint
        {140, 48, false, 82, 49},   // two lines reach into it: 34 + 48
        {140, 50, true, 102, 49},   // maximized: 52 + 50
        {300, 50, false, 193, 129}, // a tall row leaves the hint where it was
        {300, 50, true, 158, 129},  // maximized: 108 + 50 below 154
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rowHeight << " " << c.captionHeight << " " << c.maximized);
        LayoutModel m = LeftColumn(c.maximized);
        m.At(sPanel6).height = c.rowHeight;
        m.At(lbAddress).height = c.captionHeight;
        RunArea(m, LeftColumnRules());
        EXPECT_EQ(m.T(lbAddress2), c.hintTop);

        m.cbAddressVisible = false;
        m.lbAddressVisible = false;
        RunArea(m, LeftColumnRules());
        EXPECT_EQ(m.T(lbAddress2), c.loneHintTop);
    }
}

TEST(LayoutLeftColumn, HorizontalPlacesAndTheLetterCaptionPerLanguage) {
    const std::pair<Language, int> letterCaptionLeft[] = {
        {Language::English, 64}, {Language::Russian, 64}, {Language::German, 44},
        {Language::French, 11}, {Language::Czech, 64},
    };
    for (const auto& [language, captionLeft] : letterCaptionLeft) {
        SCOPED_TRACE(LanguageName(language));
        LayoutModel m = LeftColumn(false);
        RunArea(m, LeftColumnRules(), language);
        ExpectPlaced(m, {
            {cbAddress, Left, 156}, {lbAddress, Left, 24}, {lbAddress2, Width, 256}, {lbAddress2, Left, 32},
            {btSetupWizard, Left, 80}, {btLitera, Left, 80}, {lbRxPower2, Left, 24}, {stLetter, Left, 156},
            {lbLetter, Left, captionLeft},
        });
    }
}

TEST(LayoutLeftColumn, OversizedCaptionsArePlacedAsComputed) {
    LayoutModel m = LeftColumn(false);
    m.At(sLabel1).width = 335;
    m.At(lbLetter).height = 50;  // two lines, taller than the letter box
    RunArea(m, LeftColumnRules());
    EXPECT_EQ(m.L(sLabel1), -7);
    EXPECT_EQ(m.T(lbLetter), m.T(stLetter) - 4);
}

}  // namespace
}  // namespace vellora::layout
