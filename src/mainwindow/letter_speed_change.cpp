#include "link/vlor_device.h"
#include "liveview/speed_range_text.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/letter_speed_change.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/window_title.h"

#include <QRadioButton>

// The letter and the crossing speed of the selected detector, changed from the
// main screen. Each shows the value the detector echoes, not the one chosen;
// the draw-once flags stay as they are, for these write their fields themselves.

namespace vellora {

namespace {

// The range each speed button offers, before the unit.
constexpr const char* kSpeedChoiceCaptions[] = {"0.1 - 10 ", "0.1 - 4 ", "0.1 - 1 "};

}  // namespace

bool AskForLetter(TfrmMain& form) {
    // Which dialog, and which write after it, is the detector's own identity's
    // to say. The choice starts from its own letter; the transmitter unit's
    // is kept by its own reading (Timer_Letter).
    VLORPELIX1& device = *CurrentDevice;
    if (!HoldIdentityOfSelected(device)) return false;
    if (!device.SelectedIsTransmitter() && !HoldStateOfSelected(device)) return false;
    // Kept, hidden, until the window goes: the latest one stays reachable.
    frmLitera = new TfrmLitera(&form);
    frmLitera->setWindowTitle(TitleFromCaption(form.lbLetter->caption()));
    frmLitera->lbNewAddr->setCaption(UiTexts()[UiText::txtSelectLetter]);
    frmLitera->CurLetter = CurrentDevice->Letter;
    InitLetterChoice(*frmLitera);
    return ShowModal(*frmLitera);
}

bool AskForSpeed(TfrmMain& form) {
    if (!HoldStateOfSelected(*CurrentDevice)) return false;
    frmNewSpeed = new TfrmNewSpeed(&form);
    frmNewSpeed->setWindowTitle(TitleFromCaption(form.lbSpeed->caption()));
    // The unit as the settings panel shows it in the language in use.
    for (std::size_t i = 0; i < frmNewSpeed->rb.size(); ++i) {
        frmNewSpeed->rb[i]->setText(QLatin1String(kSpeedChoiceCaptions[i]) + form.lbSpeed3->caption());
    }
    frmNewSpeed->lbNewAddr->setCaption(UiTexts()[UiText::txtSelectSpeed]);
    frmNewSpeed->CurSpeed = CurrentDevice->SpeedIndex;
    InitSpeedChoice(*frmNewSpeed);
    return ShowModal(*frmNewSpeed);
}

void TfrmMain::btLiteraClick() {
    VLORPELIX1& device = *CurrentDevice;
    // OK without a new choice hands back the current letter, which is then
    // written again.
    if (!AskForLetter(*this)) return;
    const StateWriteForm form =
        device.SelectedIsTransmitter() ? StateWriteForm::TransmitterLetter : StateWriteForm::Normal;
    if (WriteStateBlock(device, {StateField::Letter, ChosenLetter - 1, form}) != WriteOutcome::Accepted) return;
    stLetter->setCaption(QString::number(device.Letter + 1));
}

void TfrmMain::btSpeedClick() {
    VLORPELIX1& device = *CurrentDevice;
    if (!AskForSpeed(*this)) return;
    if (WriteStateBlock(device, {StateField::SpeedIndex, ChosenSpeed}) != WriteOutcome::Accepted) return;
    stSpeed->setCaption(SpeedRangeText(device.SpeedIndex));
}

}  // namespace vellora
