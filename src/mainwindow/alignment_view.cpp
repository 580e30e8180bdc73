#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"
#include "wizard/wizard_state.h"

// The alignment view entered from the main screen: the wizard screen with the
// bar-graph page, with the detector switched into alignment mode, and back.
// The screen changes first and stays changed whatever the write gives; the
// detector's own mode, read by every poll, decides what is shown afterwards.

namespace vellora {

namespace {

constexpr std::int32_t kOperatingMode = 0;
constexpr std::int32_t kAlignmentMode = 1;
constexpr std::int16_t kAlignmentStep = 4;
constexpr std::int16_t kNoWizardStep = 0;

void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
}

}  // namespace

void TfrmMain::btARUClick() {
    SetVisible({sPanel1, sPanel4}, true);
    SetVisible({sPanel3, sPanel2, sPanel5}, false);
    shStatus->setBrushColor(ToQColor(ViewColour::Green));
    ShowAlignmentScreen();
    SetVisible({btBack, btNextStep, btExit}, false);
    btEndSetting->setVisible(true);
    AlignmentViewShown = true;

    WriteStateBlock(*CurrentDevice, {StateField::Mode, kAlignmentMode});
    WizardStep = kAlignmentStep;
}

void TfrmMain::btEndSettingClick() {
    SetVisible({btEndSetting, PanelSetup, PanelStep, PanelUst}, false);
    SetVisible({sPanel1, sPanel3, sPanel4, sPanel5, sPanel2}, true);
    SetVisible({sPanel9, sPanel10, lbSearch, sPanel17}, false);

    WriteStateBlock(*CurrentDevice, {StateField::Mode, kOperatingMode});
    WizardStep = kNoWizardStep;
}

}  // namespace vellora
