#pragma once

#include <cstdint>

namespace vellora {

class Timer;

// The threshold gestures of the main screen and the wizard write nothing at
// once: each arms a one-shot timer, and the write comes this long after the
// last gesture, so a burst of gestures gives one write.
inline constexpr int kThresholdGestureQuietMs = 400;
// The main thread rests this long after an accepted threshold write.
inline constexpr int kPauseAfterThresholdWriteMs = 100;

// Restarts the count of a gesture timer (Timer_EditTres, Timer_TresbyClick).
void ArmGestureTimer(Timer& timer);

// State of the threshold gestures. Main thread only.
extern bool SliderDragging;           // a drag of imSlider is under way
extern std::int32_t SliderGrabY;      // the pointer's Y at the press, in imSlider's parent's coordinates
extern std::int32_t SliderTopAtGrab;  // imSlider's Top at the press
extern std::int32_t GaugeClickY;      // the pointer's Y inside PaintBox1 at the last press on it
// The step Timer_TresbyClick writes.
extern std::int32_t PendingThresholdStep;
// Which slider Timer_EditTres reads: false imSlider on cZone1, true the
// wizard's imStepSlider on cStepZone1.
extern bool StepSliderReleased;

}  // namespace vellora
