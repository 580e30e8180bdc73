#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

TEST(LayoutArithmetic, ExtendedPrecisionKeepsTheDoubleFactorsBelowTheirDecimals) {
    // Plain double arithmetic gives 47, 40 and 49 here.
    EXPECT_EQ(Trunc(100 * Factor(0.47)), 46);
    EXPECT_EQ(Trunc(125 * Factor(0.312) + 1.0), 39);
    EXPECT_EQ(Trunc(140 * Factor(0.35)), 48);
    EXPECT_EQ(Trunc(-1.8L), -1);
}

// The settings panel's height sets every row of both side columns.
LayoutModel FrameForPanelHeight(int panelHeight) {
    LayoutModel model = DesignModel();
    model.At(sPanel4).top = model.T(sPanel2) + panelHeight;
    RunArea(model, FrameRules());
    return model;
}

TEST(LayoutFrame, RowsOfBothColumnsAtTheDesignHeight) {
    const LayoutModel m = FrameForPanelHeight(454);
    ExpectPlaced(m, {
        {sPanel2, Height, 454}, {sPanel5, Height, 454}, {PanelStep, Height, 454}, {PanelSetup, Height, 454},
        {sPanel15, Top, 0},    {sPanel15, Height, 29}, {sPanel14, Top, 29},  {sPanel14, Height, 140},
        {sPanel11, Top, 169},  {sPanel11, Height, 142}, {sPanel16, Top, 311}, {sPanel16, Height, 142},
        {sPanel12, Top, 0},    {sPanel12, Height, 29}, {sPanel6, Top, 29},   {sPanel6, Height, 140},
        {sPanel7, Top, 169},   {sPanel7, Height, 142}, {sPanel8, Top, 311},  {sPanel8, Height, 142},
        {sPanel9, Height, 213}, {sPanel10, Height, 213}, {sPanel18, Height, 29},
        {sPanel3, Top, 46},    {sPanel3, Height, 454},
    });
    // One pixel stays free at the bottom; the hidden panels keep their Tops.
    EXPECT_EQ(m.T(sPanel16) + m.H(sPanel16), 453);
    EXPECT_EQ(m.T(sPanel9), 30);
    EXPECT_EQ(m.T(sPanel10), 243);
}

TEST(LayoutFrame, RowHeightsRoundAsTheExtendedFormatDoes) {
    struct Case {
        int panel, hidden, shortRow, header, tallRow;
    };
    const Case cases[] = {
        {100, 46, 30, 6, 32},    // 47 and 31 in exact decimals
        {125, 58, 38, 8, 39},    // 40 in exact decimals
        {500, 234, 154, 33, 156},
        {456, 214, 141, 30, 143},  // the rows end one pixel beyond the panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const LayoutModel m = FrameForPanelHeight(c.panel);
        ExpectPlaced(m, {
            {sPanel9, Height, c.hidden}, {sPanel10, Height, c.hidden},
            {sPanel14, Height, c.shortRow}, {sPanel6, Height, c.shortRow},
            {sPanel15, Height, c.header}, {sPanel12, Height, c.header}, {sPanel18, Height, c.header},
            {sPanel11, Height, c.tallRow}, {sPanel16, Height, c.tallRow},
            {sPanel7, Height, c.tallRow}, {sPanel8, Height, c.tallRow},
        });
        EXPECT_EQ(m.T(sPanel8), m.T(sPanel16));
    }
}

TEST(LayoutFrame, MaximizedFrameNarrowsTheMainScreenToItsMiddle) {
    // An outer width that exceeds the client width shows which rule reads which.
    LayoutModel m = DesignModel(1920, 1080);
    m.window.outerWidth = 1936;
    RunArea(m, FrameRules());
    ExpectPlaced(m, {{sPanel3, Width, 1296}, {PanelSetup, Width, 1470}, {pnRight, Left, 1920}});

    m.window.maximized = true;
    RunArea(m, FrameRules());
    ExpectPlaced(m, {
        {pnLeft, Width, 324}, {pnRight, Width, 324}, {pnRight, Left, 1596},
        {PanelStep, Left, 324}, {PanelSetup, Left, 774}, {PanelSetup, Width, 822},
        {sPanel5, Left, 324}, {sPanel2, Left, 1292}, {sPanel3, Left, 644}, {sPanel3, Width, 648},
    });
    // Docking follows every write: the header band and the bar-graph panel.
    ExpectPlaced(m, {{sPanel18, Width, 646}, {PanelUst, Width, 822}, {PanelUst, Height, 1015 - 46}});
}

// The transmitter-only notice stands 20 px right of the left column: at its
// design place in a normal window, past the left margin in a maximized one.
TEST(LayoutFrame, TransmitterNoticeStandsRightOfTheLeftColumn) {
    const struct {
        int width;
        bool maximized;
        int noticeLeft;
    } cases[] = {{1016, false, 340}, {1920, false, 340}, {1920, true, 320 + 320 + 20}, {1280, true, 160 + 320 + 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.maximized ? " maximized" : ""));
        LayoutModel m = DesignModel(c.width, 1080);
        m.window.maximized = c.maximized;
        RunArea(m, FrameRules());
        EXPECT_EQ(m.L(lbOnlyTX), c.noticeLeft);
    }
}

TEST(LayoutFrame, RestoringGivesTheFrameOfAWindowNeverMaximized) {
    LayoutModel never = DesignModel(1920, 1080);
    RunArea(never, FrameRules());

    LayoutModel restored = MaximizedModel(1920, 1080);
    RunArea(restored, FrameRules());
    restored.window.maximized = false;
    RunArea(restored, FrameRules());

    ExpectSameGeometry(restored, never, "after restore");
}

TEST(LayoutFrame, ToolBarAndStatusTextsAreCentred) {
    LayoutModel m = DesignModel();
    m.At(lbStatus).width = m.W(shStatus) + 5;  // a status text wider than its shape
    RunArea(m, FrameRules());
    ExpectPlaced(m, {
        {Image3, Left, 120 + 896 - 88 - 3}, {Image3, Top, 5},
        {lbState, Left, (896 + 120 - 130) / 2},
        {lbStatus, Left, -2},
    });
}

TEST(LayoutFrame, SecondBrandingsLogoIsFlushWithTheStateShape) {
    LayoutModel m = DesignModel();
    m.branding = BrandingId::Tessaro;
    m.At(Image3) = {873, 0, 135, 38};
    RunArea(m, FrameRules());
    EXPECT_EQ(m.L(Image3) + m.W(Image3), m.L(shState) + m.W(shState));
    EXPECT_EQ(m.T(Image3), 2);
}

}  // namespace
}  // namespace vellora::layout
