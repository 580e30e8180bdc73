/*
 * Checks how a detector level maps to the display. LevelZoneOf gives the zone, LitSegmentCount the
 * number of lit bar segments, LevelPercent and the two percent figures a number and a colour, and
 * BarGraphOf a combined view, or none above the scale. BarGraphFixture applies a series of
 * BarGraphView results to one lasting segment array, as the window keeps it, so colours left by
 * one level show if they wrongly carry into the next. The last test checks each segment's name,
 * height and design colour by its position.
 */
#include "liveview/level_zones.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vellora {
namespace {

// One row of the boundary table: a level and the zone, lit-segment count and percent it must give.
struct LevelCase {
    int level;
    LevelZone zone;
    int lit;
    int percent;
};

// Every place where the number of lit segments or the zone changes in an
// unusual way, and the levels on both sides of each zone bound.
TEST(LevelZones, BoundaryTable) {
    // Lit counts change unevenly above 128: 129 and 130 differ by one, while 130 and 131 share 67,
    // and 150 and 151 share 79. The zone changes between 10 and 11, 30 and 31, and 139 and 140.
    const LevelCase cases[] = {
        {0, LevelZone::NoSignal, 1, 0},        {1, LevelZone::NoSignal, 1, 0},
        {9, LevelZone::NoSignal, 5, 5},        {10, LevelZone::NoSignal, 6, 6},
        {11, LevelZone::BelowMinimum, 7, 7},   {20, LevelZone::BelowMinimum, 11, 13},
        {30, LevelZone::BelowMinimum, 16, 19}, {31, LevelZone::Normal, 17, 20},
        {40, LevelZone::Normal, 21, 26},       {128, LevelZone::Normal, 65, 83},
        {129, LevelZone::Normal, 66, 84},      {130, LevelZone::Normal, 67, 84},
        {131, LevelZone::Normal, 67, 85},      {132, LevelZone::Normal, 68, 86},
        {133, LevelZone::Normal, 68, 86},      {134, LevelZone::Normal, 69, 87},
        {135, LevelZone::Normal, 70, 88},      {136, LevelZone::Normal, 71, 88},
        {138, LevelZone::Normal, 72, 90},      {139, LevelZone::Normal, 72, 90},
        {140, LevelZone::AboveMaximum, 73, 91}, {147, LevelZone::AboveMaximum, 76, 96},
        {148, LevelZone::AboveMaximum, 77, 96}, {149, LevelZone::AboveMaximum, 78, 97},
        {150, LevelZone::AboveMaximum, 79, 98}, {151, LevelZone::AboveMaximum, 79, 98},
        {152, LevelZone::AboveMaximum, 80, 99}, {153, LevelZone::AboveMaximum, 80, 100},
    };
    for (const LevelCase& c : cases) {
        EXPECT_EQ(LevelZoneOf(c.level), c.zone) << c.level;
        EXPECT_EQ(LitSegmentCount(c.level), c.lit) << c.level;
        EXPECT_EQ(LevelPercent(c.level), c.percent) << c.level;
    }
}

TEST(LevelZones, SweepKeepsSegmentsZonesAndPercentInStep) {
    // The lowest level of each segment: one segment per two levels over 0..10 and 11..129, then an
    // uneven list. That is 6 + 60 + 14 = 80 entries, which the ASSERT ties to kBarSegmentCount.
    const std::vector<int> lowestLevels = [] {
        std::vector<int> levels = {0, 2, 4, 6, 8, 10};
        for (int level = 11; level <= 129; level += 2) levels.push_back(level);
        for (int level : {130, 132, 134, 135, 136, 138, 140, 142, 144, 146, 148, 149, 150, 152}) {
            levels.push_back(level);
        }
        return levels;
    }();
    ASSERT_EQ(lowestLevels.size(), std::size_t{kBarSegmentCount});

    for (int level = 0; level <= kHighestShownLevel; ++level) {
        // N covers the levels from its lowest level up to the next N's lowest less one.
        const auto lit = static_cast<int>(
            std::count_if(lowestLevels.begin(), lowestLevels.end(), [&](int lowest) { return lowest <= level; }));
        EXPECT_EQ(LitSegmentCount(level), lit) << level;

        // Dereferenced without a check: every level up to kHighestShownLevel must have a zone.
        const LevelZone zone = *LevelZoneOf(level);
        // Zone bounds in segments are 6, 16 and 72, which the table reaches at levels 10, 30 and
        // 139.
        const LevelZone zoneBySegments = lit <= 6    ? LevelZone::NoSignal
                                         : lit <= 16 ? LevelZone::BelowMinimum
                                         : lit <= 72 ? LevelZone::Normal
                                                     : LevelZone::AboveMaximum;
        EXPECT_EQ(zone, zoneBySegments) << level;

        const bool redZone = zone != LevelZone::Normal;
        // Both percent figures turn red exactly outside the normal zone.
        EXPECT_EQ(AlignmentLevelPercent(level).colour == ViewColour::Red, redZone) << level;
        EXPECT_EQ(MainScreenLevelPercent(level).colour == ViewColour::Red, redZone) << level;
    }
    EXPECT_EQ(LitSegmentCount(kHighestShownLevel), kBarSegmentCount);
}

TEST(LevelZones, ZoneTextsAndStatusColours) {
    const std::tuple<int, UiText, ViewColour> cases[] = {
        {0, UiText::txtNoSignal, ViewColour::Red},
        {11, UiText::txtLevelBelowMin, ViewColour::Red},
        {31, UiText::txtLevelNormal, ViewColour::Green},
        {140, UiText::txtLevelAboveMax, ViewColour::Red},
    };
    for (const auto& [level, text, colour] : cases) {
        const std::optional<BarGraphView> view = BarGraphOf(level);
        ASSERT_TRUE(view) << level;
        EXPECT_EQ(view->statusText, text) << level;
        EXPECT_EQ(view->statusColour, colour) << level;
    }
}

// The segments as the window holds them: what the level display leaves
// behind is what the next display starts from.
class BarGraphFixture {
public:
    BarGraphFixture() {
        // The bar starts with every segment visible in its design colour, so the first Show has
        // something to overwrite.
        for (int i = 0; i < kBarSegmentCount; ++i) colours_[i] = SegmentDesignColour(i + 1);
        visible_.fill(true);
    }

    // A level with no view leaves the bar unchanged. Otherwise only the first recolouredSegments
    // segments take the view's colour, and the rest keep whatever colour they had.
    void Show(int level) {
        const std::optional<BarGraphView> view = BarGraphOf(level);
        if (!view) return;
        for (int i = 0; i < kBarSegmentCount; ++i) {
            visible_[i] = i < view->litSegments;
            if (i < view->recolouredSegments) colours_[i] = view->segmentColour;
        }
    }

    int VisibleCount() const { return static_cast<int>(std::count(visible_.begin(), visible_.end(), true)); }
    // Colours of the visible segments, from the first.
    std::vector<ViewColour> VisibleColours() const {
        std::vector<ViewColour> shown;
        // Stops at the first hidden segment, so only the lit run from the bottom is returned.
        for (int i = 0; i < kBarSegmentCount && visible_[i]; ++i) shown.push_back(colours_[i]);
        return shown;
    }

private:
    std::array<ViewColour, kBarSegmentCount> colours_{};
    std::array<bool, kBarSegmentCount> visible_{};
};

// For example, Segments(72, 1) is 72 green followed by one red.
std::vector<ViewColour> Segments(int green, int red, ViewColour first = ViewColour::Green) {
    std::vector<ViewColour> colours(green, first);
    colours.insert(colours.end(), red, ViewColour::Red);
    return colours;
}

// Falling from 80 to 20 must recolour the lit segments red, and rising again green. At 140 the
// 73rd segment shows red; at 153, 72 green and 8 red.
TEST(BarGraph, VisibleSegmentsFollowTheLevelWhateverCameBefore) {
    BarGraphFixture bar;
    bar.Show(0);
    EXPECT_EQ(bar.VisibleColours(), Segments(0, 1));
    bar.Show(80);
    EXPECT_EQ(bar.VisibleColours(), Segments(41, 0));
    bar.Show(20);  // falling from the normal zone: every lit segment red
    EXPECT_EQ(bar.VisibleColours(), Segments(0, 11));
    bar.Show(40);  // rising again: all green
    EXPECT_EQ(bar.VisibleColours(), Segments(21, 0));
    bar.Show(30);
    EXPECT_EQ(bar.VisibleColours(), Segments(0, 16));
    bar.Show(31);
    EXPECT_EQ(bar.VisibleColours(), Segments(17, 0));
    bar.Show(140);
    EXPECT_EQ(bar.VisibleColours(), Segments(72, 1));
    bar.Show(200);  // above the scale: the bar graph stays as it was
    EXPECT_EQ(bar.VisibleColours(), Segments(72, 1));
    bar.Show(153);
    EXPECT_EQ(bar.VisibleColours(), Segments(72, 8));
    bar.Show(10);
    EXPECT_EQ(bar.VisibleCount(), 6);
    EXPECT_EQ(bar.VisibleColours(), Segments(0, 6));
}

// The alignment figure goes past 100 above level 153 (200 gives 130), though BarGraphOf has no
// view from 154. The main-screen figure adds a percent sign and shows the normal zone in ScrollBar
// colour, not green.
TEST(LevelPercent, TextsAndColoursOfBothFigures) {
    EXPECT_EQ(AlignmentLevelPercent(0).text, "0");
    EXPECT_EQ(AlignmentLevelPercent(31).text, "20");
    EXPECT_EQ(AlignmentLevelPercent(31).colour, ViewColour::Green);
    EXPECT_EQ(AlignmentLevelPercent(153).text, "100");
    EXPECT_EQ(AlignmentLevelPercent(153).colour, ViewColour::Red);
    EXPECT_EQ(AlignmentLevelPercent(200).text, "130");
    EXPECT_EQ(AlignmentLevelPercent(200).colour, ViewColour::Red);
    EXPECT_FALSE(BarGraphOf(154).has_value());

    EXPECT_EQ(MainScreenLevelPercent(31).text, "20%");
    EXPECT_EQ(MainScreenLevelPercent(31).colour, ViewColour::ScrollBar);
    EXPECT_EQ(MainScreenLevelPercent(30).text, "19%");
    EXPECT_EQ(MainScreenLevelPercent(30).colour, ViewColour::Red);
}

TEST(BarGraphSegments, NamesHeightsAndDesignColoursByPosition) {
    // Name order differs from position order: position 2 is shUst10 and 12 is shUst2, while 66 is
    // shUst69 and 70 is shUst70.
    const std::pair<int, const char*> names[] = {
        {1, "shUst1"},   {2, "shUst10"},  {11, "shUst19"}, {12, "shUst2"},  {13, "shUst20"},
        {23, "shUst3"},  {45, "shUst5"},  {56, "shUst6"},  {66, "shUst69"}, {67, "shUst7"},
        {68, "shUst8"},  {69, "shUst9"},  {70, "shUst70"}, {80, "shUst80"},
    };
    for (const auto& [position, name] : names) EXPECT_EQ(SegmentName(position), name) << position;

    QSet<QString> all;
    for (int position = 1; position <= kBarSegmentCount; ++position) all.insert(SegmentName(position));
    // The set's size equal to kBarSegmentCount proves no two positions share a name.
    EXPECT_EQ(all.size(), kBarSegmentCount);
    EXPECT_TRUE(SegmentName(0).isEmpty());
    EXPECT_TRUE(SegmentName(81).isEmpty());

    // Heights grow with position, from 10 at the bottom to 326 at the top; segments 72 and 73 mark
    // the change from green to red.
    EXPECT_EQ(SegmentHeight(1), 10);
    EXPECT_EQ(SegmentHeight(2), 14);
    EXPECT_EQ(SegmentHeight(80), 326);
    EXPECT_EQ(SegmentDesignColour(72), ViewColour::Green);
    EXPECT_EQ(SegmentDesignColour(73), ViewColour::Red);
}

}  // namespace
}  // namespace vellora
