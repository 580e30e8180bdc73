#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/sensitivity_display.h"
#include "liveview/view_colour.h"
#include "mainwindow/tfrm_main.h"

namespace vellora {

// Each slider at the height that tells the detector's threshold step, on the
// main screen and in the wizard.
void TfrmMain::PlaceThresholdSliders() {
    const int step = CurrentDevice->ThresholdStep;
    imSlider->move(imSlider->x(), SliderTop(step, cZone1->y(), cZone1->height(), imSlider->height()));
    imStepSlider->move(imStepSlider->x(),
                       SliderTop(step, cStepZone1->y(), cStepZone1->height(), imStepSlider->height()));
}

// After a layout pass that may have moved the gauges: the sliders go with
// them at once, at the step last read. The view refresh that places them
// again comes only with the next good poll in operating mode, and none comes
// while the link is lost or the detector reports mode 3; until then a slider
// would stand where its gauge was.
void TfrmMain::KeepSlidersOnGauges() {
    if (CurrentDevice != nullptr) PlaceThresholdSliders();
}

// The signal value against the threshold; each gauge clamps it to its range.
void TfrmMain::ShowSensitivityGauges() {
    const int progress = GaugeProgress(CurrentDevice->ThresholdStep, CurrentDevice->SignalValue);
    cZone1->setProgress(progress);
    cStepZone1->setProgress(progress);
}

// Written into a text that nothing shows, and only when it moved by a volt.
void TfrmMain::ShowSupplyVoltage() {
    const auto update =
        LastSupplyVoltage.Refresh(CurrentDevice->SupplyRaw, SupplyOffset, CurrentDevice->SupplyStatus);
    if (!update) return;
    stRxPower->setColor(ToQColor(update->colour));
    stRxPower->setCaption(update->text);
}

}  // namespace vellora
