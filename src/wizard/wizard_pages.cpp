/*
 * Fills and arranges the wizard's step pages on the main form. Captions and hints come from the
 * current UI texts, caption sizes from the step point table converted to pixels, and values from
 * the selected detector. The step-one page reads the shared StepOneIsNumberChange and
 * DetectorsOnLine, which must be set before ShowStepOnePage or RenderStepTexts for step 1 runs.
 * SwitchDetectorMode records which detector it put into alignment, so that
 * LeaveNoDetectorInAlignment can switch it back before another is chosen.
 */
#include "wizard/wizard_pages.h"

#include "link/vlor_device.h"
#include "liveview/speed_range_text.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/state_block_write.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/text_metrics.h"
#include "wizard/wizard_state.h"

namespace vellora {

namespace {

const QString& Text(UiText entry) { return UiTexts()[entry]; }

void SetCaption(TfrmMain& form, int step, UiText title) {
    form.lbStep->setCaption(StepCaption(Text(UiText::txtStep), step, Text(title)));
}

void RenderStepOneTexts(TfrmMain& form) {
    if (StepOneIsNumberChange != 0) {
        SetCaption(form, 1, UiText::txtStepSetNumber);
        form.lbHint->setCaption(Text(UiText::txtHintSetNumber));
        return;
    }
    SetCaption(form, 1, UiText::txtStepSelectDetector);
    // With exactly one detector on line there is nothing to choose, so its own hint is shown.
    form.lbHint->setCaption(Text(DetectorsOnLine == 1 ? UiText::txtHintOneSensor : UiText::txtHintSelectDetector));
}

}  // namespace

void SetStepFonts(TfrmMain& form, int step, StepArrival arrival) {
    // When the table gives no size for this step and arrival, lbStep keeps its current size; the
    // hint is resized every time.
    if (const std::optional<int> points = StepCaptionPoints(step, arrival, LanguageIndex)) {
        form.lbStep->setFontPixelSize(PointsToPixels(*points));
    }
    form.lbHint->setFontPixelSize(PointsToPixels(kStepHintPoints));
}

// Steps outside 1..5 change nothing.
void RenderStepTexts(TfrmMain& form, int step) {
    switch (step) {
    case 1: RenderStepOneTexts(form); break;
    case 2:
        SetCaption(form, 2, UiText::txtStepLetter);
        ShowStepValues(form);
        form.lbStepLetter2->setCaption(Text(UiText::txtLetterOk));
        form.lbHint->setCaption(Text(UiText::txtHintLetter));
        break;
    case 3:
        SetCaption(form, 3, UiText::txtStepSpeed);
        form.lbHint->setCaption(Text(UiText::txtHintSpeed));
        break;
    case 4:
        SetCaption(form, 4, UiText::txtStepAlignment);
        // The hint is the step's text followed directly by the back-or-next text, with nothing
        // inserted between them.
        form.lbHint->setCaption(Text(UiText::txtHintAlignment) + Text(UiText::txtBackOrNext));
        break;
    case 5:
        SetCaption(form, 5, UiText::txtStepSensitivity);
        form.lbHint->setCaption(Text(UiText::txtHintSensitivity) + Text(UiText::txtBackOrFinish));
        // Next becomes Finish here; going back from step 5 restores its Next caption.
        form.btNextStep->setText(Text(UiText::txtFinish));
        break;
    default: break;
    }
}

// Needs lbStep's current width, so it runs after the caption is set. Example: a 600 px panel and a
// 240 px caption give left 180.
void CentreStepCaption(TfrmMain& form) { SetLeft(form.lbStep, (form.PanelStep->width() - form.lbStep->width()) / 2); }

// Centres the caption in the space above sBevel1. Example: bevel at y 60 and a 24 px caption give
// top 18.
void PlaceStepCaption(TfrmMain& form) { SetTop(form.lbStep, (form.sBevel1->y() - form.lbStep->height()) / 2); }

void CentreStatusTextAcross(TfrmMain& form) {
    SetLeft(form.lbStatus, (form.shStatus->width() - form.lbStatus->width()) / 2);
}

void ShowStepOnePage(TfrmMain& form) {
    if (StepOneIsNumberChange != 0) {
        form.PanelNumberChange->show();
        form.lbStatus->setCaption(QString());
    } else if (DetectorsOnLine == 1) {
        form.PanelAddress->hide();
    } else {
        form.PanelAddress->show();
        ShowDetectorCount(form);
    }
    RenderStepOneTexts(form);
}

void ShowDetectorCount(TfrmMain& form) {
    form.lbStepAddress2->setCaption(CaptionWithNumber(Text(UiText::txtDetectorCount), DetectorsOnLine));
}

void ShowSensitivityItems(TfrmMain& form, bool visible) {
    for (QWidget* item : std::initializer_list<QWidget*>{
             form.StepPaintBox1, form.cStepZone1, form.imTresStep, form.lbStepPercent10, form.lbStepPercent20,
             form.lbStepPercent40, form.lbStepPercent60, form.lbStepPercent80, form.lbStepPercent100,
             form.lbStepPercent, form.imStepScale1, form.imStepScale2, form.imStepScale3, form.imStepScale4,
             form.imStepScale5, form.lbStepTres_new, form.imStepSlider}) {
        item->setVisible(visible);
    }
    // Its value caption never shows.
    form.lbStepTres2->hide();
}

// Without the selected detector's state both fields show empty.
void ShowStepValues(TfrmMain& form) {
    const VLORPELIX1& device = *CurrentDevice;
    if (!device.HoldsStateOfSelected()) {
        form.stStepLetter->setCaption(QString());
        form.stStepSpeed->setCaption(QString());
        return;
    }
    // Letter is stored from 0 and shown from 1, matching the editor that writes ChosenLetter - 1.
    form.stStepLetter->setCaption(QString::number(device.Letter + 1));
    form.stStepSpeed->setCaption(SpeedRangeText(device.SpeedIndex));
}

void ShowLogicalNumberInStatusBar(TfrmMain& form) {
    // Panel index 3 is the status bar's fourth panel; the number follows the label text directly.
    form.StatusBar1->setPanelText(3, Text(UiText::txtLogicNumber) + QString::number(CurrentDevice->LogicalNumber));
}

void SwitchDetectorMode(int mode) {
    VLORPELIX1& device = *CurrentDevice;
    // The record is set before the write and does not depend on its outcome.
    DetectorInWizardAlignment = mode == kAlignmentMode ? int{device.LogicalNumber} : VLORPELIX1::kNoDetector;
    WriteStateBlock(device, {StateField::Mode, mode});
}

void LeaveNoDetectorInAlignment(int nextNumber) {
    const int selected = CurrentDevice->LogicalNumber;
    // Example: with detector 5 selected and in alignment, choosing 7 switches 5 to operating mode;
    // choosing 5 again, or any detector while 5 is not the recorded one, writes nothing.
    if (nextNumber == selected || DetectorInWizardAlignment != selected) return;
    SwitchDetectorMode(kOperatingMode);
}

}  // namespace vellora
