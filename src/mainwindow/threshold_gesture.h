#pragma once

#include <optional>

namespace vellora {

// The arithmetic of the threshold gestures on a sensitivity gauge. Slider and
// gauge positions are in the coordinates of the panel both lie on. The step a
// slider position stands for is ThresholdStepAtSliderTop (sensitivity_display.h).

// A dragged slider's Top: its Top at the press, moved by the pointer's travel
// since the press, and held wholly on the gauge.
int DraggedSliderTop(int topAtPress, int pointerTravel, int gaugeTop, int gaugeHeight, int sliderHeight);

// Where a released slider rests: dropped above the gauge, 1 px below the
// gauge's top; past its bottom, with its bottom edge on the gauge's bottom.
int ReleasedSliderTop(int sliderTop, int gaugeTop, int gaugeHeight, int sliderHeight);

// The step a click on the gauge asks for, from the step the detector holds:
// one more (a higher threshold, the slider lower) when the click lies below
// the slider's centre, one less when on or above it; nothing when that would
// leave 0..15.
std::optional<int> ClickedThresholdStep(int currentStep, int clickY, int sliderCentreY);

}  // namespace vellora
