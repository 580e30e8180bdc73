#pragma once

#include <cstdint>

class QWidget;

namespace vellora {

class Timer;
struct MouseArgs;

// The threshold gestures of the main screen and the wizard write nothing at
// once: each arms a one-shot timer, and the write comes this long after the
// last gesture, so a burst of gestures gives one write.
inline constexpr int kThresholdGestureQuietMs = 400;
// The main thread rests this long after an accepted threshold write.
inline constexpr int kPauseAfterThresholdWriteMs = 100;

// Restarts the count of a gesture timer (Timer_EditTres, Timer_TresbyClick).
void ArmGestureTimer(Timer& timer);

// The gestures on a slider and its gauge, shared by the main screen and the
// wizard; each has its own slider, gauge, click area and drag state. Slider
// and gauge lie on one panel.
struct SliderDrag {
    bool& dragging;
    std::int32_t& grabY;      // the pointer's Y at the press, in the slider's parent's coordinates
    std::int32_t& topAtGrab;  // the slider's Top at the press
};
// The press may come from the slider or from a scale mark beside it.
void PressThresholdSlider(const SliderDrag& drag, const QWidget& slider, const MouseArgs& e);
void MoveThresholdSlider(const SliderDrag& drag, QWidget& slider, const QWidget& gauge, const MouseArgs& e);
// Puts the slider back onto the gauge, takes the step it stands at and arms
// Timer_EditTres.
void DropThresholdSlider(const SliderDrag& drag, QWidget& slider, const QWidget& gauge, Timer& timer);
// A click at clickY inside the click area over the gauge: arms
// Timer_TresbyClick for the step it asks for, when there is one.
void ClickThresholdGauge(const QWidget& clickArea, const QWidget& slider, std::int32_t clickY, Timer& timer);

// State of the threshold gestures. Main thread only.
extern bool SliderDragging;           // a drag of imSlider is under way
extern std::int32_t SliderGrabY;      // the pointer's Y at the press, in imSlider's parent's coordinates
extern std::int32_t SliderTopAtGrab;  // imSlider's Top at the press
extern std::int32_t GaugeClickY;      // the pointer's Y inside PaintBox1 at the last press on it
// The steps the gestures asked for, taken at the click and at the release
// and written as such, whatever places the sliders again meanwhile:
// Timer_TresbyClick writes PendingThresholdStep, Timer_EditTres
// ReleasedThresholdStep.
extern std::int32_t PendingThresholdStep;
extern std::int32_t ReleasedThresholdStep;

}  // namespace vellora
