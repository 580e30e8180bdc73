#include "screens/slider_fit.h"

#include <gtest/gtest.h>

namespace vellora::screens {
namespace {

// The main screen's gauge of a maximized window, and its 103 x 18 slider,
// which overhangs the gauge's left edge by 3 px.
const QRect kGauge(492, 341, 100, 350);

QRect SliderWithTopBelowGauge(int below) { return {kGauge.left() - 3, kGauge.top() + below, 103, 18}; }

struct SliderCase {
    const char* what;
    QRect slider;
    int step;
    const char* fault;  // nullptr: stands right
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.what; }

class SliderPlace : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderPlace, TellsTheStepOnItsGauge) {
    const SliderCase& c = GetParam();
    const std::optional<QString> wrong = SliderMisplacement(c.slider, kGauge, c.step);
    if (c.fault == nullptr) {
        EXPECT_FALSE(wrong.has_value()) << wrong->toStdString();
    } else {
        ASSERT_TRUE(wrong.has_value());
        EXPECT_EQ(*wrong, QLatin1String(c.fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderPlace,
    ::testing::Values(
        SliderCase{"StepZero", SliderWithTopBelowGauge(13), 0, nullptr},
        SliderCase{"StepFive", SliderWithTopBelowGauge(123), 5, nullptr},
        SliderCase{"WithinARounding", SliderWithTopBelowGauge(125), 5, nullptr},
        // Left at its place on the gauge of the window before it was maximized.
        SliderCase{"AtTheGaugesOldPlace", SliderWithTopBelowGauge(123 - 275), 5, "stands 275 px above step 5 of"},
        SliderCase{"OneStepLow", SliderWithTopBelowGauge(145), 5, "stands 22 px below step 5 of"},
        // The highest step sits on the gauge's bottom edge, 11 px below step 14.
        SliderCase{"HighestStep", SliderWithTopBelowGauge(332), 15, nullptr},
        SliderCase{"HighestStepByTheStepRule", SliderWithTopBelowGauge(343), 15, "stands 11 px below step 15 of"},
        SliderCase{"BesideTheGauge", QRect(kGauge.right() + 10, kGauge.top() + 123, 103, 18), 5, "stands beside"}),
    [](const ::testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vellora::screens
