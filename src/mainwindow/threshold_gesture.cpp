/*
 * This file holds pure arithmetic: it turns pointer travel and release positions into a slider
 * Top, and a gauge click into a threshold step.
 */
#include "mainwindow/threshold_gesture.h"

#include "liveview/sensitivity_display.h"

#include <algorithm>

namespace vellora {

int DraggedSliderTop(int topAtPress, int pointerTravel, int gaugeTop, int gaugeHeight, int sliderHeight) {
    const int lowest = gaugeTop + gaugeHeight - sliderHeight;
    // The std::max keeps the range valid when the slider is taller than the gauge. For example, a
    // gauge at 10 with height 100 and a slider of 20 gives a lowest Top of 90, so 80 plus 30 of
    // travel stops at 90.
    return std::clamp(topAtPress + pointerTravel, gaugeTop, std::max(gaugeTop, lowest));
}

int ReleasedSliderTop(int sliderTop, int gaugeTop, int gaugeHeight, int sliderHeight) {
    if (sliderTop < gaugeTop) return gaugeTop + 1;
    if (sliderTop + sliderHeight > gaugeTop + gaugeHeight) return gaugeTop + gaugeHeight - sliderHeight;
    return sliderTop;
}

std::optional<int> ClickedThresholdStep(int currentStep, int clickY, int sliderCentreY) {
    // Equal Y values count as above the slider's centre. From step 0, that asks for -1 and yields
    // nothing.
    const int step = clickY > sliderCentreY ? currentStep + 1 : currentStep - 1;
    if (step < 0 || step > kHighestThresholdStep) return std::nullopt;
    return step;
}

}  // namespace vellora
