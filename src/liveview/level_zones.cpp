/*
 * Turns a signal level 0..153 into what the alignment bar graph shows: the zone, how many segments
 * light, which of them to recolour, and the status text and colour. It also gives the level as a
 * percentage with its colour, and the zone limits line up so that 20..90 percent covers exactly
 * the normal zone. Each segment's name, height and design colour come from its position.
 */
#include "liveview/level_zones.h"

#include <algorithm>

namespace vellora {
namespace {

// The design divides the bar graph into zones of 6, 10, 56 and 8 segments.
constexpr int kLastNoSignalLevel = 10;
// Level 30 is 19 percent and level 31 is 20 percent, so the red percentage ends where this zone
// ends.
constexpr int kLastBelowMinimumLevel = 30;
// Level 139 is 90 percent and level 140 is 91, the first red figure.
constexpr int kLastNormalLevel = 139;
// Level 30 lights (30 + 3) / 2 = 16 segments, the most that the two red zones reach.
constexpr int kLastRedZoneSegment = 16;   // the highest segment lit below the minimum
// Level 139 lights 72 segments and level 140 lights (140 - 136) / 2 + 71 = 73, so segment 73 first
// lights above the normal zone.
constexpr int kFirstAboveMaximumSegment = 73;

bool PercentOutOfRange(int percent) {
    return percent < 20 || percent > 90;
}

}  // namespace

std::optional<LevelZone> LevelZoneOf(int level) {
    if (level < 0 || level > kHighestShownLevel) return std::nullopt;
    if (level <= kLastNoSignalLevel) return LevelZone::NoSignal;
    if (level <= kLastBelowMinimumLevel) return LevelZone::BelowMinimum;
    if (level <= kLastNormalLevel) return LevelZone::Normal;
    return LevelZone::AboveMaximum;
}

int LitSegmentCount(int level) {
    // One more segment for every two levels, with single-level steps at
    // 10, 129, 134, 135, 148 and 149.
    level = std::clamp(level, 0, kHighestShownLevel);
    // Level 9 lights 5 segments, level 10 lights 6, and level 11 lights 7.
    if (level <= 9) return level / 2 + 1;
    if (level == 10) return 6;
    if (level <= 128) return (level + 3) / 2;
    if (level == 129) return 66;
    if (level <= 133) return (level - 130) / 2 + 67;
    if (level == 134) return 69;
    if (level == 135) return 70;
    if (level <= 147) return (level - 136) / 2 + 71;
    if (level == 148) return 77;
    if (level == 149) return 78;
    // Level 153 lights (3 / 2) + 79 = 80 segments, which is every segment.
    return (level - 150) / 2 + 79;
}

int LevelPercent(int level) {
    // Integer division floors the result: level 76 gives 7600 / 153 = 49.
    return level * 100 / kHighestShownLevel;
}

std::optional<BarGraphView> BarGraphOf(int level) {
    const std::optional<LevelZone> zone = LevelZoneOf(level);
    if (!zone) return std::nullopt;

    BarGraphView view{};
    view.zone = *zone;
    view.litSegments = LitSegmentCount(level);
    switch (*zone) {
    case LevelZone::NoSignal:
    case LevelZone::BelowMinimum:
        // Example: level 20 lights 11 segments, and all of them turn red.
        view.recolouredSegments = view.litSegments;
        view.segmentColour = ViewColour::Red;
        view.statusColour = ViewColour::Red;
        view.statusText = *zone == LevelZone::NoSignal ? UiText::txtNoSignal : UiText::txtLevelBelowMin;
        break;
    case LevelZone::Normal:
    case LevelZone::AboveMaximum:
        // Segments above 16 never change colour, so these are the only ones
        // a red zone may have turned red.
        view.recolouredSegments = kLastRedZoneSegment;
        view.segmentColour = ViewColour::Green;
        view.statusColour = *zone == LevelZone::Normal ? ViewColour::Green : ViewColour::Red;
        view.statusText = *zone == LevelZone::Normal ? UiText::txtLevelNormal : UiText::txtLevelAboveMax;
        break;
    }
    return view;
}

LevelPercentView AlignmentLevelPercent(int level) {
    const int percent = LevelPercent(level);
    return {QString::number(percent), PercentOutOfRange(percent) ? ViewColour::Red : ViewColour::Green};
}

LevelPercentView MainScreenLevelPercent(int level) {
    const int percent = LevelPercent(level);
    return {QString::number(percent) + u'%',
            PercentOutOfRange(percent) ? ViewColour::Red : ViewColour::ScrollBar};
}

QString SegmentName(int position) {
    // Position 1 is shUst1; then the tens run shUst10..19, shUst2, shUst20..29
    // and so on, with shUst7..9 after shUst69 and shUst70..80 last.
    static const QStringList names = [] {
        // The list is built once, on the first call: 66 names for the tens 1..6, then 3 single
        // digits, then 11 names from 70, making 80 in all.
        QStringList all;
        for (int tens = 1; tens <= 6; ++tens) {
            all << QStringLiteral("shUst%1").arg(tens);
            for (int unit = 0; unit <= 9; ++unit) all << QStringLiteral("shUst%1").arg(tens * 10 + unit);
        }
        for (int single = 7; single <= 9; ++single) all << QStringLiteral("shUst%1").arg(single);
        for (int number = 70; number <= 80; ++number) all << QStringLiteral("shUst%1").arg(number);
        return all;
    }();
    // A position outside 1..80 gives an empty string.
    if (position < 1 || position > kBarSegmentCount) return {};
    return names[position - 1];
}

int SegmentHeight(int position) {
    // Position 80 gives 10 + 4 x 79 = 326 pixels, and the position is not range-checked.
    return 10 + 4 * (position - 1);
}

ViewColour SegmentDesignColour(int position) {
    return position >= kFirstAboveMaximumSegment ? ViewColour::Red : ViewColour::Green;
}

}  // namespace vellora
