#pragma once

namespace vellora {

class TfrmMain;

// The layout pass: places and sizes the main window's controls for the
// window's present size, its maximized state and the present sizes of the
// captions in the given language (an index outside 0..4 lays out as English).
// Every screen is placed, shown or not; nothing but Left, Top, Width and
// Height of controls changes. Callers run it after their captions are set and
// after WindowMaximized follows the window.
void ArrangeLayout(TfrmMain& form, int languageIndex, bool windowMaximized);

// Once, when the window is created: gives the alignment bar graph's segments
// their staircase heights (segment n is 6 + 4n px high).
void ShapeBarGraphSegments(TfrmMain& form);

// Once, when the window is created: places the two threshold lines on their
// gauges and their captions above them, as the pass does later.
void PlaceThresholdLines(TfrmMain& form);

}  // namespace vellora
