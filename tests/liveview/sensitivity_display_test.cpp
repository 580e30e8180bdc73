#include "liveview/sensitivity_display.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The design gauges: the main screen's at Top 80, the wizard's at Top 70,
// both 350 px high; the sliders are 18 px high.
constexpr int kGaugeTop = 80;
constexpr int kGaugeHeight = 350;
constexpr int kSliderHeight = 18;

TEST(Threshold, StepGivesTheThresholdAsThirtyTwoBitFloat) {
    EXPECT_EQ(ThresholdValue(0), 1.0f);
    EXPECT_EQ(ThresholdValue(12), 2.2f);
    EXPECT_DOUBLE_EQ(static_cast<double>(ThresholdValue(12)), 2.2000000476837158);
    EXPECT_EQ(ThresholdValue(15), 2.5f);
}

TEST(GaugeProgress, TruncatesTheScaledSignalValue) {
    const std::tuple<int, int, int> cases[] = {
        // step, signal value, progress
        {0, 255, 561},  // beyond both gauges' range: each shows a full bar
        {12, 100, 99},  // the stored 2.2000000477 keeps it below 100
        {12, 50, 49},
        {15, 100, 88},
        {5, 100, 146},
        {0, 0, 0},
    };
    for (const auto& [step, value, progress] : cases) {
        EXPECT_EQ(GaugeProgress(step, value), progress) << step << " " << value;
    }
    EXPECT_EQ(GaugeColour(true), ViewColour::Red);
    EXPECT_EQ(GaugeColour(false), ViewColour::Green);
}

TEST(ThresholdLine, StandsAtTwoPointTwoOfThreeAboveTheGaugeBottom) {
    const std::tuple<int, int, int> cases[] = {
        // gauge top, gauge height, line top
        {80, 350, 173},
        {67, 350, 160},
        {52, 350, 145},
        {70, 345, 161},  // one above the exact 162: computed in doubles
    };
    for (const auto& [top, height, lineTop] : cases) {
        const ThresholdLinePlace place = PlaceThresholdLine(top, height);
        EXPECT_EQ(place.lineTop, lineTop) << top << " " << height;
        EXPECT_EQ(place.labelTop, lineTop - 18);
    }
}

TEST(Slider, PlacesEveryStepAndReadsItBack) {
    EXPECT_EQ(SliderTop(0, kGaugeTop, kGaugeHeight, kSliderHeight) - kGaugeTop, 13);
    EXPECT_EQ(SliderTop(14, kGaugeTop, kGaugeHeight, kSliderHeight) - kGaugeTop, 321);
    EXPECT_EQ(SliderTop(15, kGaugeTop, kGaugeHeight, kSliderHeight) + kSliderHeight, kGaugeTop + kGaugeHeight);

    for (int step = 0; step <= kHighestThresholdStep; ++step) {
        EXPECT_EQ(ThresholdStepAtSliderTop(SliderTop(step, 70, kGaugeHeight, kSliderHeight), 70), step);
    }

    const std::pair<int, int> drops[] = {
        // slider top below the gauge top, step
        {1, 0}, {43, 1}, {331, 15}, {-40, 0}, {400, 15},
    };
    for (const auto& [offset, step] : drops) {
        EXPECT_EQ(ThresholdStepAtSliderTop(kGaugeTop + offset, kGaugeTop), step) << offset;
    }
}

TEST(SupplyVoltage, FormulaAndVariantOffsets) {
    EXPECT_EQ(SupplyOffsetOfVariant(0), 2.16f);
    EXPECT_EQ(SupplyOffsetOfVariant(1), 1.44f);
    EXPECT_EQ(SupplyOffsetOfVariant(2), 1.44f);
    EXPECT_EQ(SupplyOffsetOfVariant(3), std::nullopt);

    EXPECT_FLOAT_EQ(SupplyVoltage(100, 1.44f), 20.5165625f);
    EXPECT_FLOAT_EQ(SupplyVoltage(0, 1.44f), 2.04f);
    EXPECT_NEAR(SupplyVoltage(255, 1.44f), 49.16f, 0.005f);
    EXPECT_FLOAT_EQ(SupplyVoltage(0, 2.16f), 2.76f);
    EXPECT_NEAR(SupplyVoltage(255, 2.16f), 49.88f, 0.005f);
}

TEST(SupplyVoltageText, RewrittenOnlyAfterAWholeVolt) {
    const QLocale c(QLocale::C);
    SupplyVoltageText text;

    auto first = text.Refresh(100, 1.44f, 3, c);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "20.5");
    EXPECT_EQ(first->colour, ViewColour::Green);

    EXPECT_FALSE(text.Refresh(104, 1.44f, 1, c));  // 0.74 V: neither text nor colour change

    auto moved = text.Refresh(106, 1.44f, 1, c);  // 1.11 V
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->text, "21.6");
    EXPECT_EQ(moved->colour, ViewColour::Red);

    auto down = text.Refresh(100, 1.44f, 0, c);  // measured from the last written value
    ASSERT_TRUE(down);
    EXPECT_EQ(down->colour, ViewColour::ScrollBar);
}

TEST(SupplyVoltageText, UsesTheLocalesDecimalSeparator) {
    SupplyVoltageText text;
    auto first = text.Refresh(0, 1.44f, 2, QLocale(QLocale::German));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "2,0");
    EXPECT_EQ(first->colour, ViewColour::Red);
}

}  // namespace
}  // namespace vellora
