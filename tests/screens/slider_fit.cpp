/*
 * Checks that each threshold slider stands at the height of a given step on its gauge.
 * SliderOffenders looks up each slider and gauge pair by object name, skips pairs that are missing
 * or not shown, and passes their geometries to SliderMisplacement. Each fault reported becomes one
 * line naming both controls and their rectangles.
 */
#include "screens/slider_fit.h"

#include "screens/text_fit.h"

#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace vellora::screens {

namespace {

// Step offsets are for a gauge of this height; a real gauge scales them by its height over 350.
constexpr int kDesignGaugeHeight = 350;
// At this step and above, the slider's bottom edge sits on the gauge's bottom edge instead of
// following the step rule.
constexpr int kHighestStep = 15;
constexpr int kPixelsPerStep = 22;
constexpr int kStepZeroBelowGaugeTop = 13;
// Less than a step, more than a rounding.
constexpr int kTolerancePx = 2;

struct SliderOnGauge {
    const char* slider;
    const char* gauge;
};
constexpr SliderOnGauge kSliders[] = {{"imSlider", "cZone1"}, {"imStepSlider", "cStepZone1"}};

}  // namespace

std::optional<QString> SliderMisplacement(const QRect& slider, const QRect& gauge, int thresholdStep) {
    const double scale = static_cast<double>(gauge.height()) / kDesignGaugeHeight;
    // Example: step 5 on a 350 px gauge gives round(5*22+13) = 123. Step 15 with an 18 px slider
    // gives 350-18 = 332, which is 11 px above the 343 the step rule would give.
    const int topBelowGauge =
        thresholdStep >= kHighestStep
            ? gauge.height() - slider.height()
            : static_cast<int>(std::lround((thresholdStep * kPixelsPerStep + kStepZeroBelowGaugeTop) * scale));
    const int expectedCentre = gauge.top() + topBelowGauge + slider.height() / 2;
    const int centre = slider.top() + slider.height() / 2;
    const int centreX = slider.left() + slider.width() / 2;
    // This is checked before the height, so a slider off to the side is reported as beside
    // whatever its height.
    if (centreX < gauge.left() || centreX > gauge.right()) return QStringLiteral("stands beside");
    // Positive when the slider's centre is higher on screen than expected, since y grows downward.
    const int above = expectedCentre - centre;
    if (std::abs(above) <= kTolerancePx) return std::nullopt;
    return QStringLiteral("stands %1 px %2 step %3 of")
        .arg(std::abs(above))
        .arg(above > 0 ? QLatin1String("above") : QLatin1String("below"))
        .arg(thresholdStep);
}

QStringList SliderOffenders(const QWidget& window, int thresholdStep) {
    QStringList offenders;
    for (const SliderOnGauge& pair : kSliders) {
        const auto* slider = window.findChild<const QWidget*>(QLatin1String(pair.slider));
        const auto* gauge = window.findChild<const QWidget*>(QLatin1String(pair.gauge));
        if (slider == nullptr || gauge == nullptr || !IsShown(*slider, window) || !IsShown(*gauge, window)) continue;
        if (const std::optional<QString> wrong =
                SliderMisplacement(slider->geometry(), gauge->geometry(), thresholdStep)) {
            offenders << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QLatin1String(pair.slider), DescribeRect(slider->geometry()), *wrong,
                                  QLatin1String(pair.gauge), DescribeRect(gauge->geometry()));
        }
    }
    return offenders;
}

}  // namespace vellora::screens
