/*
 * Tests for the bar-graph layout rules. Each test builds the design model, may change panel sizes,
 * the maximized flag or segment heights, runs BarGraphRules through RunArea and checks the
 * resulting geometry. Segments gives the segments in PanelUst's child order, which every
 * per-segment assertion indexes by. The tests cover the 80-segment staircase on one baseline,
 * centring on the panel width, and the maximized row places.
 */
#include "layout_test_support.h"

#include "localisation/layout/segment_staircase.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// The segments in the order the live view lights them.
std::vector<Ctl> Segments(const LayoutModel& m) {
    std::vector<Ctl> segments;
    for (Ctl child : m.PanelUstChildren()) {
        if (IsBarGraphSegment(child)) {
            segments.push_back(child);
        }
    }
    return segments;
}

TEST(LayoutBarGraph, AtTheDesignSize) {
    LayoutModel m = DesignModel();
    RunArea(m, BarGraphRules());
    ExpectPlaced(m, {
        {edStepUst, Top, 92}, {stStepUst, Top, 92}, {lbStepUst, Top, 94}, {lbStepUst2, Top, 328},
        {lb0, Top, 379}, {lb1, Top, 379}, {lb2, Top, 379}, {lb3, Top, 379},
        {imUstScale, Top, 344}, {Image5, Top, 234}, {shUst1, Top, 329}, {shUst80, Top, 13}, {imPolzunok, Top, 224},
        {lbStepUst, Left, 104}, {edStepUst, Left, 282}, {stStepUst, Left, 223}, {Image5, Left, 58},
        {shUst1, Left, 42}, {imUstScale, Left, 42}, {shUst10, Left, 49}, {shUst80, Left, 517},
        {shAlarm1, Left, 21}, {shAlarm2, Left, 439},
        {lb0, Left, 119}, {lb1, Left, 182}, {lb2, Left, 342}, {lb3, Left, 453},
    });
    // The pointer keeps its Left, the marks their Tops.
    EXPECT_EQ(m.L(imPolzunok), DesignGeometry(imPolzunok).left);
    EXPECT_EQ(m.T(shAlarm1), DesignGeometry(shAlarm1).top);
}

TEST(LayoutBarGraph, EightySegmentsClimbAsAWedgeOnOneBaseline) {
    LayoutModel m = DesignModel();
    RunArea(m, BarGraphRules());
    const std::vector<Ctl> segments = Segments(m);
    ASSERT_EQ(segments.size(), 80u);
    // At the design size shUst1 has Top 329 and Height 10, so it ends at 339, which is
    // imUstScale's Top 344 minus 5.
    const int baseline = m.T(imUstScale) - 5;
    for (int n = 1; n <= 80; ++n) {
        const Ctl segment = segments[n - 1];
        SCOPED_TRACE(std::string(ControlName(segment)) + " is segment " + std::to_string(n));
        // Height grows 4 per segment while Top rises 4, so every bottom stays on the baseline;
        // Left steps 6, plus one pixel after the first segment.
        EXPECT_EQ(m.H(segment), 6 + 4 * n);
        EXPECT_EQ(m.T(segment), m.T(shUst1) - 4 * (n - 1));
        EXPECT_EQ(m.T(segment) + m.H(segment), baseline);
        EXPECT_EQ(m.L(segment), n == 1 ? m.L(shUst1) : m.L(shUst1) + 6 * (n - 1) + 1);
    }
    // The row spans the scale picture exactly.
    EXPECT_EQ(m.L(shUst80) + m.W(shUst80) - m.L(shUst1), m.W(imUstScale));
    // By child order, not by name: shUst2 is segment 12, shUst7 segment 67.
    EXPECT_EQ(m.L(shUst2), m.L(shUst1) + 67);
    // Segment 12 sits 6*11+1 = 67 right of the first and 4*11 = 44 higher.
    EXPECT_EQ(m.T(shUst2), m.T(shUst1) - 44);
    EXPECT_EQ(m.L(shAlarm2), m.L(shUst7));
}

TEST(LayoutBarGraph, SegmentPlacesDoNotDependOnTheirHeights) {
    LayoutModel unshaped = DesignModel();
    // Flattening every height to 10 before layout must leave each Left and Top as in the
    // unflattened model.
    for (Ctl segment : Segments(unshaped)) {
        unshaped.At(segment).height = 10;
    }
    LayoutModel shaped = DesignModel();
    RunArea(unshaped, BarGraphRules());
    RunArea(shaped, BarGraphRules());
    for (Ctl segment : Segments(shaped)) {
        EXPECT_EQ(unshaped.L(segment), shaped.L(segment)) << ControlName(segment);
        EXPECT_EQ(unshaped.T(segment), shaped.T(segment)) << ControlName(segment);
    }
}

TEST(LayoutBarGraph, StaircaseHeightsFollowTheChildJustBefore) {
    LayoutModel m = DesignModel();
    for (Ctl segment : Segments(m)) {
        m.At(segment).height = 1;
    }
    // Starting from height 1, the results follow child position alone: segment 2 (shUst10) gets
    // 14, segment 12 (shUst2) gets 54, and segment 80 gets 326.
    ShapeSegmentHeights(m);
    ExpectPlaced(m, {{shUst1, Height, 10}, {shUst10, Height, 14}, {shUst2, Height, 54}, {shUst80, Height, 326}});
}

TEST(LayoutBarGraph, GraphCentresOnThePanelWidthTowardZero) {
    // Widths of 480 and below push the first segment one pixel past the panel's left edge.
    const std::pair<int, int> widths[] = {{567, 42}, {481, 0}, {480, -1}, {479, -1}};
    for (const auto& [panelWidth, firstLeft] : widths) {
        LayoutModel m = DesignModel();
        m.At(PanelSetup).width = panelWidth;
        RunArea(m, BarGraphRules());
        EXPECT_EQ(m.L(shUst1), firstLeft) << panelWidth;
    }
}

TEST(LayoutBarGraph, MaximizedRowsUseFactorsJustBelowTheirDecimals) {
    const std::tuple<int, int, int> heights[] = {{700, 209, 464}, {1000, 299, 674}};
    for (const auto& [panelHeight, valueTop, labelTop] : heights) {
        LayoutModel m = DesignModel();
        m.window.maximized = true;
        // PanelUst gets the same height, so the value rows and labels move with it.
        m.At(PanelSetup).height = panelHeight;
        m.At(PanelUst).height = panelHeight;
        RunArea(m, BarGraphRules());
        ExpectPlaced(m, {{edStepUst, Top, valueTop}, {stStepUst, Top, valueTop}, {lb0, Top, labelTop},
                         {lb3, Top, labelTop}, {imUstScale, Top, labelTop - 35}});
    }
}

}  // namespace
}  // namespace vellora::layout
