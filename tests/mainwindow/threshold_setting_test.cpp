#include "mainwindow/threshold_gesture.h"
#include "mainwindow/threshold_setting.h"

#include "detector_change_fixture.h"
#include "liveview/live_view_state.h"
#include "liveview/sensitivity_display.h"
#include "platform/widgets/docking.h"
#include "support/hang_bound.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace vellora::change_test {
namespace {

// The main screen's design gauge and slider.
constexpr int kGaugeTop = 80;
constexpr int kGaugeHeight = 350;
constexpr int kSliderHeight = 18;

TEST(ThresholdDrop, TheRestingPlaceGivesTheStep) {
    const std::pair<int, int> cases[] = {
        // slider top below the gauge's top when dropped, step written
        {-40, 0},  // above the gauge: 1 px below its top
        {-1, 0},
        {0, 0},
        {1, 0},
        {21, 0},
        {22, 1},
        {43, 1},
        {331, 15},
        {332, 15},  // bottom edge on the gauge's bottom
        {333, 15},  // past the bottom: back onto it
        {500, 15},
    };
    for (const auto& [offset, step] : cases) {
        const int top = ReleasedSliderTop(kGaugeTop + offset, kGaugeTop, kGaugeHeight, kSliderHeight);
        EXPECT_GE(top, kGaugeTop) << offset;
        EXPECT_LE(top + kSliderHeight, kGaugeTop + kGaugeHeight) << offset;
        EXPECT_EQ(ThresholdStepAtSliderTop(top, kGaugeTop), step) << offset;
    }
    EXPECT_EQ(ReleasedSliderTop(kGaugeTop - 5, kGaugeTop, kGaugeHeight, kSliderHeight), kGaugeTop + 1);
}

TEST(ThresholdDrag, TheSliderFollowsThePointerHeldOnTheGauge) {
    const std::tuple<int, int, int> cases[] = {
        // top at the press, pointer travel, top while dragged
        {203, 0, 203},
        {203, 44, 247},
        {203, -44, 159},
        {203, -200, kGaugeTop},
        {203, 300, kGaugeTop + kGaugeHeight - kSliderHeight},
    };
    for (const auto& [topAtPress, travel, top] : cases) {
        EXPECT_EQ(DraggedSliderTop(topAtPress, travel, kGaugeTop, kGaugeHeight, kSliderHeight), top)
            << topAtPress << " " << travel;
    }
}

TEST(ThresholdClick, BelowTheSliderCentreRaisesOnOrAboveLowers) {
    const std::tuple<int, int, std::optional<int>> cases[] = {
        // step, click Y with the slider's centre at 100, step asked for
        {5, 101, 6},
        {5, 100, 4},
        {5, 0, 4},
        {15, 101, std::nullopt},
        {0, 100, std::nullopt},
        {0, 101, 1},
        {15, 99, 14},
    };
    for (const auto& [step, clickY, asked] : cases) {
        EXPECT_EQ(ClickedThresholdStep(step, clickY, 100), asked) << step << " " << clickY;
    }
}

class ThresholdSettingTest : public DetectorChangeTest {
protected:
    MouseArgs At(QWidget* control, int y) { return {control, Qt::LeftButton, {}, 5, y}; }

    void DropSliderAt(int offsetFromGaugeTop) {
        SetTop(form->imSlider, form->cZone1->y() + offsetFromGaugeTop);
        form->imSliderMouseUp(At(form->imSlider, 5));
    }
    // A click on the gauge at a height given from the slider's centre.
    void ClickGauge(int belowSliderCentre) {
        const int centre = form->imSlider->y() + form->imSlider->height() / 2 - form->PaintBox1->y();
        form->PaintBox1MouseDown(At(form->PaintBox1, centre + belowSliderCentre));
        form->PaintBox1Click();
    }
    static bool Armed(const Timer& timer) { return timer.isRunning() && timer.interval() == kThresholdGestureQuietMs; }
};

TEST_F(ThresholdSettingTest, ADropWritesTheStepOfItsPlaceOnceTheTimerFires) {
    DropSliderAt(43);
    EXPECT_TRUE(Armed(*form->Timer_EditTres));
    EXPECT_TRUE(Writes().empty()) << "nothing is written before the gestures stop";

    SliderDrawn = true;
    emit form->Timer_EditTres->timeout();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(DataBytesOf(writes[0]), (std::array<std::uint8_t, 4>{0x11, 1, 0, 0}));
    EXPECT_EQ(device->ThresholdStep, 1);
    EXPECT_FALSE(SliderDrawn) << "the next refresh puts the slider on the step";
    EXPECT_EQ(clock.pauses, std::vector<std::int64_t>{kPauseAfterThresholdWriteMs});
    EXPECT_FALSE(form->Timer_EditTres->enabled());
}

TEST_F(ThresholdSettingTest, ABurstOfDropsGivesOneWriteOfTheLast) {
    DropSliderAt(300);
    DropSliderAt(-30);
    DropSliderAt(100);
    emit form->Timer_EditTres->timeout();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(StepOf(writes[0]), 4);
}

TEST_F(ThresholdSettingTest, ADragFromAScaleMarkMovesTheSliderByThePointersTravel) {
    const int startTop = form->imSlider->y();
    form->imSliderMouseDown(At(form->imScale3, 10));
    form->imSliderMouseMove(At(form->imScale3, 40));
    form->imSliderMouseMove(At(form->imScale3, 40));
    EXPECT_EQ(form->imSlider->y(), startTop + 30) << "a repeated position moves it no further";
    form->imSliderMouseMove(At(form->imScale3, 2000));
    EXPECT_EQ(form->imSlider->y(), kGaugeTop + kGaugeHeight - kSliderHeight);
    form->imSliderMouseMove(At(form->imScale3, -2000));
    EXPECT_EQ(form->imSlider->y(), kGaugeTop) << "it can come back from an edge";
    form->imSliderMouseUp(At(form->imScale3, -2000));
    form->imSliderMouseMove(At(form->imScale3, 100));
    EXPECT_EQ(form->imSlider->y(), kGaugeTop) << "moves after the release do nothing";
}

TEST_F(ThresholdSettingTest, ADragOfTheSliderItselfFollowsThePointer) {
    const int startTop = form->imSlider->y();
    form->imSliderMouseDown(At(form->imSlider, 9));
    // The slider moves under the pointer: once it has moved 20 px, a pointer
    // that stays put is 20 px higher in the slider's own coordinates.
    form->imSliderMouseMove(At(form->imSlider, 29));
    form->imSliderMouseMove(At(form->imSlider, 9));
    EXPECT_EQ(form->imSlider->y(), startTop + 20);
}

TEST_F(ThresholdSettingTest, ThreeClicksBelowTheSliderWriteOneStepUp) {
    device->ThresholdStep = 5;
    for (int i = 0; i < 3; ++i) ClickGauge(+30);
    EXPECT_EQ(PendingThresholdStep, 6);
    EXPECT_TRUE(Armed(*form->Timer_TresbyClick));
    emit form->Timer_TresbyClick->timeout();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(StepOf(writes[0]), 6);
    EXPECT_EQ(device->ThresholdStep, 6);
    EXPECT_FALSE(form->Timer_TresbyClick->enabled());
}

TEST_F(ThresholdSettingTest, TheClickSideIsTakenFromTheSliderCentreWhateverTheWindow) {
    for (const bool maximized : {false, true}) {
        WindowMaximized = maximized;
        device->ThresholdStep = 5;
        ClickGauge(+1);
        EXPECT_EQ(PendingThresholdStep, 6) << maximized;
        ClickGauge(0);
        EXPECT_EQ(PendingThresholdStep, 4) << maximized;
        ClickGauge(-60);
        EXPECT_EQ(PendingThresholdStep, 4) << maximized;
    }
}

TEST_F(ThresholdSettingTest, ClicksPastEitherEndArmNothing) {
    device->ThresholdStep = 15;
    ClickGauge(+10);
    device->ThresholdStep = 0;
    ClickGauge(-10);
    EXPECT_FALSE(form->Timer_TresbyClick->enabled());
}

TEST_F(ThresholdSettingTest, AFailedWriteLeavesTheStepAndTheSliderAsTheyWere) {
    line.InjectFault(kNumber, sim::Fault::BadCrc());
    SliderDrawn = true;
    DropSliderAt(250);
    emit form->Timer_EditTres->timeout();
    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")});
    EXPECT_EQ(device->ThresholdStep, 7);
    EXPECT_TRUE(SliderDrawn);
    EXPECT_TRUE(clock.pauses.empty());
}

// What a release asked for is written, though a refresh puts the slider back
// on the detector's present step before the timer fires (as one does after
// another write, at a wizard step or a resize). The main screen's slider and
// the wizard's alike.
TEST_F(ThresholdSettingTest, AReleasedStepIsWrittenWhereverTheSliderIsPlacedMeanwhile) {
    struct Case {
        const char* slider;
        ImageBox* image;
        VerticalGauge* gauge;
        void (TfrmMain::*release)(const MouseArgs&);
        int step;
    };
    const Case cases[] = {
        {"main", form->imSlider, form->cZone1, &TfrmMain::imSliderMouseUp, 12},
        {"wizard", form->imStepSlider, form->cStepZone1, &TfrmMain::imStepSliderMouseUp, 2},
    };
    for (const Case& c : cases) {
        SetTop(c.image, c.gauge->y() + 22 * c.step + 3);
        (form.get()->*c.release)(At(c.image, 5));
        SliderDrawn = false;
        form->RefreshView();
        ASSERT_EQ(c.image->y(), SliderTop(device->ThresholdStep, c.gauge->y(), c.gauge->height(), c.image->height()))
            << c.slider << ": placed back on the step the detector holds";

        emit form->Timer_EditTres->timeout();
        ASSERT_FALSE(Writes().empty()) << c.slider;
        EXPECT_EQ(StepOf(Writes().back()), c.step) << c.slider;
        EXPECT_EQ(device->ThresholdStep, c.step) << c.slider;
    }
}

class ThresholdSettingThreadTest : public ThresholdSettingTest {};

// A poll that read the detector before the write must not put the old step
// back on the screen once the write has gone out.
TEST_F(ThresholdSettingThreadTest, APollReadBeforeTheWriteDoesNotPlaceTheSlider) {
    PollThread->SetDisplay(form.get());
    PollThread->Start();
    // The first cycle: its info and state reads are on the line, and its
    // result waits for the main thread.
    ASSERT_TRUE(line.WaitForRequests(2, kHangBound));

    DropSliderAt(22 * 12 + 5);
    emit form->Timer_EditTres->timeout();
    ASSERT_EQ(device->ThresholdStep, 12);

    ASSERT_TRUE(WaitUntil([] { return SliderDrawn; }));
    EXPECT_EQ(device->ThresholdStep, 12);
    EXPECT_EQ(form->imSlider->y(), SliderTop(12, form->cZone1->y(), form->cZone1->height(), form->imSlider->height()));
}

}  // namespace
}  // namespace vellora::change_test
