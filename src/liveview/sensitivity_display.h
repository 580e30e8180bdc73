#pragma once

#include "liveview/view_colour.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace vellora {

// The sensitivity gauges show the signal value against the threshold; the
// threshold line is fixed on the gauge, the slider tells the threshold step.

inline constexpr int kHighestThresholdStep = 15;
// One threshold step is this many pixels of slider travel.
inline constexpr int kSliderPixelsPerStep = 22;

// (step + 10) x 0.1 as the detector's threshold 1.0..2.5, a 32-bit float as
// the gauge formula expects (step 12 gives 2.2000000477).
float ThresholdValue(int thresholdStep);

// trunc(2.2 / threshold x signal value), unclamped; each gauge clamps it to
// its own range (561 for step 0 and value 255).
int GaugeProgress(int thresholdStep, int signalValue);

// Red while the detector reports an alarm, green otherwise.
ViewColour GaugeColour(bool alarm);

// Where a threshold line and its label go on a gauge: 2.2 of a scale of 3.0
// up from the gauge's bottom, the label 18 px above the line. The start-up
// and the layout pass both place the two lines by this one rule.
struct ThresholdLinePlace {
    int lineTop;
    int labelTop;
};
ThresholdLinePlace PlaceThresholdLine(int gaugeTop, int gaugeHeight);

// The slider's Top for a step: step x 22 + 13 below the gauge's top, and at
// step 15 its bottom edge on the gauge's bottom edge.
int SliderTop(int thresholdStep, int gaugeTop, int gaugeHeight, int sliderHeight);

// The step a slider's Top stands for: (slider Top - gauge Top) div 22, held
// to 0..15. Gives back the step of every SliderTop placement.
int ThresholdStepAtSliderTop(int sliderTop, int gaugeTop);

// Volts the receiver's supply reading is offset by, by the info block's
// variant byte: nothing (keep the current offset) for variants above 2.
inline constexpr float kDefaultSupplyOffset = 1.44f;
std::optional<float> SupplyOffsetOfVariant(int variant);

// The receiver's supply voltage from the state block's supply byte.
float SupplyVoltage(float supplyRaw, float supplyOffset);

ViewColour SupplyStatusColour(int supplyStatus);

// The supply voltage text, rewritten only when the voltage has moved by a
// whole volt or more since it was last written (the first value always is).
class SupplyVoltageText {
public:
    struct Update {
        QString text;  // one decimal, the locale's separator
        ViewColour colour;
    };

    // Nothing when the text stays as it is.
    std::optional<Update> Refresh(float supplyRaw, float supplyOffset, int supplyStatus,
                                  const QLocale& locale = QLocale::system());

private:
    float lastWritten_ = 0.0f;
};

}  // namespace vellora
