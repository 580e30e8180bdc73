#include "mainwindow/threshold_setting.h"

#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/sensitivity_display.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/threshold_gesture.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/timer.h"

#include <algorithm>
#include <array>
#include <utility>

// The threshold of the selected detector, set on the main screen by dragging
// the slider along the sensitivity gauge or by clicking on the gauge.

namespace vellora {

bool SliderDragging = false;
std::int32_t SliderGrabY = 0;
std::int32_t SliderTopAtGrab = 0;
std::int32_t GaugeClickY = 0;
std::int32_t PendingThresholdStep = 0;
std::int32_t ReleasedThresholdStep = 0;

void ArmGestureTimer(Timer& timer) {
    timer.setEnabled(false);
    timer.setEnabled(true);
    timer.setInterval(kThresholdGestureQuietMs);
}

namespace {

// The pointer's Y in the coordinates of the panel the slider lies on. The
// press may come from a scale mark, which stays put, or from the slider,
// which moves under the pointer; only this frame is the same for both.
int PointerYOnSliderPanel(const QWidget& slider, const MouseArgs& e) {
    const QWidget* source = e.sender != nullptr ? e.sender : &slider;
    return slider.parentWidget()->mapFromGlobal(source->mapToGlobal(QPoint(e.x, e.y))).y();
}

void WriteThresholdStep(int step) {
    if (WriteStateBlock(*CurrentDevice, {StateField::ThresholdStep, step}) != WriteOutcome::Accepted) return;
    // The next refresh puts the slider exactly on the step the detector took.
    SliderDrawn = false;
    MainThreadClock().SleepMs(kPauseAfterThresholdWriteMs);
}

}  // namespace

void PressThresholdSlider(const SliderDrag& drag, const QWidget& slider, const MouseArgs& e) {
    drag.grabY = PointerYOnSliderPanel(slider, e);
    drag.topAtGrab = slider.y();
    drag.dragging = true;
}

void MoveThresholdSlider(const SliderDrag& drag, QWidget& slider, const QWidget& gauge, const MouseArgs& e) {
    if (!drag.dragging) return;
    const int travel = PointerYOnSliderPanel(slider, e) - drag.grabY;
    SetTop(&slider, DraggedSliderTop(drag.topAtGrab, travel, gauge.y(), gauge.height(), slider.height()));
}

void DropThresholdSlider(const SliderDrag& drag, QWidget& slider, const QWidget& gauge, Timer& timer) {
    drag.dragging = false;
    SetTop(&slider, ReleasedSliderTop(slider.y(), gauge.y(), gauge.height(), slider.height()));
    ReleasedThresholdStep = ThresholdStepAtSliderTop(slider.y(), gauge.y());
    ArmGestureTimer(timer);
}

void ClickThresholdGauge(const QWidget& clickArea, const QWidget& slider, std::int32_t clickY, Timer& timer) {
    // The step asked for is one from the selected detector's own.
    if (!HoldStateOfSelected(*CurrentDevice)) return;
    const int sliderCentreY = clickArea.mapFromGlobal(slider.mapToGlobal(QPoint(0, slider.height() / 2))).y();
    const std::optional<int> step = ClickedThresholdStep(CurrentDevice->ThresholdStep, clickY, sliderCentreY);
    if (!step) return;
    PendingThresholdStep = *step;
    ArmGestureTimer(timer);
}

namespace {

const SliderDrag kMainSliderDrag{SliderDragging, SliderGrabY, SliderTopAtGrab};

}  // namespace

// The scale marks beside the slider start a drag of the slider too.
void TfrmMain::imSliderMouseDown(const MouseArgs& e) { PressThresholdSlider(kMainSliderDrag, *imSlider, e); }

void TfrmMain::imSliderMouseMove(const MouseArgs& e) { MoveThresholdSlider(kMainSliderDrag, *imSlider, *cZone1, e); }

void TfrmMain::imSliderMouseUp(const MouseArgs&) {
    DropThresholdSlider(kMainSliderDrag, *imSlider, *cZone1, *Timer_EditTres);
}

void TfrmMain::Timer_EditTresTimer() {
    // One shot; stopped first so that a message box shown by the write does
    // not let it fire again meanwhile.
    Timer_EditTres->setEnabled(false);
    WriteThresholdStep(ReleasedThresholdStep);
}

void TfrmMain::PaintBox1MouseDown(const MouseArgs& e) { GaugeClickY = e.y; }

void TfrmMain::PaintBox1Click() { ClickThresholdGauge(*PaintBox1, *imSlider, GaugeClickY, *Timer_TresbyClick); }

void TfrmMain::Timer_TresbyClickTimer() {
    Timer_TresbyClick->setEnabled(false);
    WriteThresholdStep(PendingThresholdStep);
}

void TfrmMain::SendPendingThresholdWrites() {
    using Handler = void (TfrmMain::*)();
    std::array<std::pair<Timer*, Handler>, 2> timers{{{Timer_EditTres, &TfrmMain::Timer_EditTresTimer},
                                                      {Timer_TresbyClick, &TfrmMain::Timer_TresbyClickTimer}}};
    // In the order they would have fired: the later gesture's write comes last.
    std::sort(timers.begin(), timers.end(),
              [](const auto& a, const auto& b) { return a.first->remainingMs() < b.first->remainingMs(); });
    for (const auto& [timer, handler] : timers) {
        if (timer->isRunning()) (this->*handler)();
    }
}

}  // namespace vellora
