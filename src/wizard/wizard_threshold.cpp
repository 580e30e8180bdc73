#include "mainwindow/tfrm_main.h"
#include "mainwindow/threshold_setting.h"
#include "wizard/wizard_state.h"

// Step 5's threshold: the wizard's slider and gauge follow the main screen's
// gesture rules and share its write timers. The scale marks beside the
// wizard's slider are bound to the main screen's slider handlers.

namespace vellora {

namespace {

const SliderDrag kStepSliderDrag{StepSliderDragging, StepSliderGrabY, StepSliderTopAtGrab};

}  // namespace

void TfrmMain::imStepSliderMouseDown(const MouseArgs& e) { PressThresholdSlider(kStepSliderDrag, *imStepSlider, e); }

void TfrmMain::imStepSliderMouseMove(const MouseArgs& e) {
    MoveThresholdSlider(kStepSliderDrag, *imStepSlider, *cStepZone1, e);
}

void TfrmMain::imStepSliderMouseUp(const MouseArgs&) {
    DropThresholdSlider(kStepSliderDrag, *imStepSlider, *cStepZone1, *Timer_EditTres);
}

void TfrmMain::StepPaintBox1MouseDown(const MouseArgs& e) { StepGaugeClickY = e.y; }

void TfrmMain::StepPaintBox1Click() {
    ClickThresholdGauge(*StepPaintBox1, *imStepSlider, StepGaugeClickY, *Timer_TresbyClick);
}

}  // namespace vellora
