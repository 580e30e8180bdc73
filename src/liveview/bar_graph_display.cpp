#include "link/vlor_device.h"
#include "liveview/level_zones.h"
#include "liveview/view_colour.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/text_metrics.h"

namespace vellora {
namespace {

constexpr int kStatusFontPt = 12;

}  // namespace

// The alignment view: the level as a number, and, for levels 0..153, its
// zone in the status line and as lit segments.
void TfrmMain::ShowLevelOnBarGraph() {
    const int level = CurrentDevice->SignalLevel;
    const LevelPercentView percent = AlignmentLevelPercent(level);
    stStepUst->setCaption(percent.text);
    stStepUst->setColor(ToQColor(percent.colour));

    const std::optional<BarGraphView> view = BarGraphOf(level);
    if (!view) return;
    shStatus->setBrushColor(ToQColor(view->statusColour));
    lbStatus->setFontPixelSize(PointsToPixels(kStatusFontPt));
    lbStatus->setCaption(UiTexts()[view->statusText]);
    const QColor segmentColour = ToQColor(view->segmentColour);
    for (int i = 0; i < view->recolouredSegments; ++i) UstSegments[i]->setBrushColor(segmentColour);
    for (int i = 0; i < kBarSegmentCount; ++i) UstSegments[i]->setVisible(i < view->litSegments);
}

// The main screen's level percentage; it changes only with a level reading.
void TfrmMain::ShowLevelOnMainScreen() {
    const LevelPercentView percent = MainScreenLevelPercent(CurrentDevice->SignalLevel);
    stARUValue->setCaption(percent.text);
    stARUValue->setColor(ToQColor(percent.colour));
}

}  // namespace vellora
