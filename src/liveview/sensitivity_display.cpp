#include "liveview/sensitivity_display.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

// The gauge and supply formulas are defined in x87 extended precision; long
// double keeps their results where a value lies within rounding of a whole
// number or a tenth.
using Extended = long double;

constexpr int kSliderOffsetFromGaugeTop = 13;

}  // namespace

float ThresholdValue(int thresholdStep) {
    return static_cast<float>((thresholdStep + 10) * 0.1L);
}

int GaugeProgress(int thresholdStep, int signalValue) {
    const Extended progress = Extended{2.2} / Extended{ThresholdValue(thresholdStep)} * signalValue;
    return static_cast<int>(std::trunc(progress));
}

ViewColour GaugeColour(bool alarm) {
    return alarm ? ViewColour::Red : ViewColour::Green;
}

ThresholdLinePlace PlaceThresholdLine(int gaugeTop, int gaugeHeight) {
    // In extended precision and in this order, as the layout rules state it:
    // at heights that are multiples of 15 (345, 360) the line then stands one
    // pixel above the exact place, and the layout expects it there. Doubles
    // miss some of them (360 at Top 47 must give 142).
    const Extended height = gaugeHeight;
    const int lineTop = static_cast<int>(std::trunc(height - height * 2.2 * 0.3333333333333333 + gaugeTop));
    return {lineTop, lineTop - 18};
}

int SliderTop(int thresholdStep, int gaugeTop, int gaugeHeight, int sliderHeight) {
    if (thresholdStep >= kHighestThresholdStep) return gaugeTop + gaugeHeight - sliderHeight;
    return std::max(thresholdStep, 0) * kSliderPixelsPerStep + gaugeTop + kSliderOffsetFromGaugeTop;
}

int ThresholdStepAtSliderTop(int sliderTop, int gaugeTop) {
    return std::clamp((sliderTop - gaugeTop) / kSliderPixelsPerStep, 0, kHighestThresholdStep);
}

std::optional<float> SupplyOffsetOfVariant(int variant) {
    if (variant == 0) return 2.16f;
    if (variant == 1 || variant == 2) return kDefaultSupplyOffset;
    return std::nullopt;
}

float SupplyVoltage(float supplyRaw, float supplyOffset) {
    const Extended volts = Extended{supplyRaw} * 5.0f * (1.0f / 1024.0f) * 4.0f * Extended{9.46} +
                           Extended{0.6} + Extended{supplyOffset};
    return static_cast<float>(volts);
}

ViewColour SupplyStatusColour(int supplyStatus) {
    switch (supplyStatus) {
    case 1:
    case 2: return ViewColour::Red;
    case 3: return ViewColour::Green;
    default: return ViewColour::ScrollBar;
    }
}

std::optional<SupplyVoltageText::Update> SupplyVoltageText::Refresh(float supplyRaw, float supplyOffset,
                                                                    int supplyStatus,
                                                                    const QLocale& locale) {
    const float volts = SupplyVoltage(supplyRaw, supplyOffset);
    // Whole volts of difference: a change below 1 V leaves the text alone.
    if (std::abs(std::trunc(Extended{lastWritten_} - Extended{volts})) <= 0.2L) return std::nullopt;
    lastWritten_ = volts;
    return Update{locale.toString(static_cast<double>(volts), 'f', 1), SupplyStatusColour(supplyStatus)};
}

}  // namespace vellora
