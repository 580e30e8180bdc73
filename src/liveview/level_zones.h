#pragma once

#include "liveview/view_colour.h"
#include "mainwindow/ui_texts.h"

#include <QString>

#include <optional>

namespace vellora {

// The alignment bar graph: 80 segments rising from left to right that show
// the detector's signal level 0..153 during alignment.

inline constexpr int kBarSegmentCount = 80;
inline constexpr int kHighestShownLevel = 153;

enum class LevelZone { NoSignal, BelowMinimum, Normal, AboveMaximum };

// Nothing above 153, where the bar graph keeps its last state.
std::optional<LevelZone> LevelZoneOf(int level);

// How many segments, from the first, a level 0..153 lights (1..80).
int LitSegmentCount(int level);

// floor(level x 100 / 153); above 100 for levels above 153.
int LevelPercent(int level);

// What the level display does to the bar graph and the status line.
struct BarGraphView {
    LevelZone zone;
    int litSegments;         // segments 1..litSegments shown, the rest hidden
    int recolouredSegments;  // segments 1..recolouredSegments get segmentColour;
    ViewColour segmentColour;  // the others keep their colour
    ViewColour statusColour;   // brush of the status bar
    UiText statusText;         // the zone's text, read when it is shown
};

// Nothing for a level above 153: segments, status text and colour stay as they were.
std::optional<BarGraphView> BarGraphOf(int level);

// The level as a number beside the bar graph or on the main screen.
struct LevelPercentView {
    QString text;
    ViewColour colour;
};

// The alignment view's figure: the bare number, red outside 20..90, else green.
LevelPercentView AlignmentLevelPercent(int level);
// The main screen's figure: the number and "%", red outside 20..90, else neutral.
LevelPercentView MainScreenLevelPercent(int level);

// The segments' own look, by position 1..80.
QString SegmentName(int position);        // "shUst1", "shUst10", ...
int SegmentHeight(int position);          // the staircase: 10, 14, ... 326 px
ViewColour SegmentDesignColour(int position);  // green up to 72, red from 73

}  // namespace vellora
