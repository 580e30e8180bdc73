/*
 * Checks the main window as built by its constructor, before any handler runs: which controls
 * exist and under which parent, which are visible, enabled or hidden, their design sizes and
 * docked geometry, texts, colours, skin sections, gauge ranges and timer settings. Each fixture
 * test gets a freshly built form with the first branding, so no test sees another's changes. A
 * separate test builds one form per branding and compares the language buttons and the logo they
 * lay out.
 */
#include "liveview/level_zones.h"
#include "mainwindow/main_window_definition.h"
#include "mainwindow/tfrm_main.h"
#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "platform/widgets/vcl_colour.h"

#include <gtest/gtest.h>

#include <QSet>

namespace vellora {
namespace {

class MainWindowDefinition : public ::testing::Test {
protected:
    // Constructed anew for each test.
    TfrmMain form{VelloraBranding()};

    // findChild searches all descendants by object name and returns null when no such control was
    // built.
    QWidget* Find(const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name)); }
};

// The layout pass and the handlers find controls by name and rely on their
// parents; this includes controls that are never shown but that the layout
// pass reads.
TEST_F(MainWindowDefinition, ControlsStandInTheirParents) {
    const std::pair<const char*, const char*> controls[] = {
        {"lbSearch", "frmMain"},        {"pbSearch", "frmMain"},          {"btReSearch", "frmMain"},
        {"cbLanguage", "frmMain"},      {"lbOnlyTX", "frmMain"},          {"StatusBar1", "frmMain"},
        {"lbComPort", "sPanel17"},      {"edAddress", "sPanel17"},        {"btNext3", "sPanel17"},
        {"shState", "sPanel1"},         {"sbtAboutProgramm", "sPanel1"},  {"Image3", "sPanel1"},
        {"shStatus", "sPanel4"},        {"lbStatus", "sPanel4"},          {"sPanel12", "sPanel5"},
        {"sLabel1", "sPanel12"},        {"cbAddress", "sPanel6"},         {"stLetter", "sPanel8"},
        {"lbRxPower2", "sPanel7"},      {"stRxPower", "sPanel7"},         {"sPanel18", "sPanel3"},
        {"sLabel2", "sPanel18"},        {"PaintBox1", "sPanel3"},         {"tbTreshold", "sPanel3"},
        {"Image1", "sPanel3"},          {"lbTreshold_new", "sPanel3"},    {"sLabel7", "sPanel15"},
        {"btARU", "sPanel14"},          {"lbAddr", "sPanel16"},           {"lbSpeed3", "sPanel11"},
        {"edUst", "sPanel9"},           {"btNext", "sPanel9"},            {"lbTres", "sPanel10"},
        {"btCloseSetting", "sPanel10"}, {"sBevel1", "PanelStep"},         {"btContinue", "PanelStep"},
        {"btExit", "PanelStep"},        {"cStepZone1", "PanelSetup"},     {"imStepSlider", "PanelSetup"},
        {"cbStepAddress", "PanelAddress"}, {"btStepOk", "PanelNumberChange"}, {"stStepRxPower", "PanelRxPower"},
        {"lbStepSpeed2", "PanelSpeed"}, {"PanelUst", "PanelSetup"},       {"sbtCzech", "sPanel13"},
    };
    for (const auto& [name, parent] : controls) {
        QWidget* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        // Only the direct parent counts; a control nested one panel deeper fails here.
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(parent)) << name;
    }
}

TEST_F(MainWindowDefinition, ControlsThatNothingShowsOrReadsAreNotBuilt) {
    for (const char* name : {"sSpeedButton1", "sbtSetupWizard", "sbtClose", "sbtPortugal", "btPlus", "btMinus",
                             "edValue", "edRxPower", "cbSpeed", "edLetter", "Image4", "tbTresStep"}) {
        // Each name must be absent anywhere under the form.
        EXPECT_EQ(Find(name), nullptr) << name;
    }
}

// Right after construction only the status bar, the three disabled search
// buttons and the empty margins are on view.
TEST_F(MainWindowDefinition, StartsWithOnlyTheStatusBarAndTheDisabledSearchButtons) {
    QStringList shown;
    // Collects the names of controls whose visible flag is set and sorts them, so the comparison
    // does not depend on creation order.
    for (QWidget* child : ChildControls(&form)) {
        if (IsVisibleFlag(child)) shown << child->objectName();
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({"StatusBar1", "btNext2", "btSetupWizard2", "btStopSearch", "pnLeft", "pnRight"}));
    for (QWidget* button : std::initializer_list<QWidget*>{form.btStopSearch, form.btSetupWizard2, form.btNext2}) {
        EXPECT_FALSE(button->isEnabled()) << qPrintable(button->objectName());
    }
    // The side margins are on view but zero wide.
    EXPECT_EQ(form.pnLeft->width(), 0);
    EXPECT_EQ(form.pnRight->width(), 0);
    EXPECT_FALSE(form.LanguagePanelShown);
    // The language panel starts hidden, agreeing with LanguagePanelShown being false.
    EXPECT_TRUE(form.sPanel13->isHidden());
}

TEST_F(MainWindowDefinition, DisabledAndHiddenInTheDesign) {
    for (QWidget* w : std::initializer_list<QWidget*>{form.btNext3, form.btSetupWizard3, form.btBack, form.edStepAddr}) {
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{form.Image2, form.btEndSetting, form.cStepZone1, form.sPanel9,
                                                       form.sPanel10, form.lbAddr, form.PanelRxPower, form.lb1,
                                                       form.shAlarm1, form.edStepUst}) {
        EXPECT_TRUE(w->isHidden()) << qPrintable(w->objectName());
    }
    EXPECT_FALSE(form.imStepSlider->isHidden());
    EXPECT_FALSE(form.stStepUst->isHidden());
}

TEST_F(MainWindowDefinition, DesignTextsShownUntilTheFirstSelection) {
    EXPECT_EQ(form.lbState->caption(), QString::fromUtf8("Неизвестно"));
    EXPECT_EQ(form.StatusBar1->panelText(2), QString::fromUtf8("СОМ 3"));
    EXPECT_NE(form.StatusBar1->panelText(2), QStringLiteral("COM 3"));  // Cyrillic letters
    EXPECT_EQ(form.lb0->caption(), QStringLiteral("MIN"));
    EXPECT_EQ(form.lb3->caption(), QStringLiteral("MAX"));
    EXPECT_EQ(form.lbPercent10->caption(), QStringLiteral("10 -"));
    EXPECT_EQ(form.lbStepPercent10->caption(), QStringLiteral("10 - "));
    // Eleven languages are listed but none is selected, since Qt reports -1 for no current item.
    EXPECT_EQ(form.cbLanguage->count(), 11);
    EXPECT_EQ(form.cbLanguage->currentIndex(), -1);
    EXPECT_EQ(form.cbAddress->count(), 0);
}

TEST_F(MainWindowDefinition, StatusBarHasSixPanelsOfTheirWidths) {
    ASSERT_EQ(form.StatusBar1->panelCount(), 6);
    // Widths of panels 0 to 5, compared in order.
    const int widths[] = {180, 120, 70, 150, 280, 40};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form.StatusBar1->panelWidth(i), widths[i]) << i;
}

// The design sizes the layout pass reads and never changes.
TEST_F(MainWindowDefinition, DesignSizes) {
    const std::pair<QWidget*, QSize> sizes[] = {
        {form.cZone1, {100, 350}},       {form.PaintBox1, {100, 350}},    {form.cStepZone1, {100, 350}},
        {form.imSlider, {103, 18}},      {form.imScale3, {7, 62}},        {form.Image2, {230, 3}},
        {form.imUstScale, {481, 25}},    {form.stLetter, {100, 42}},      {form.stStepUst, {80, 42}},
        {form.btStopSearch, {160, 65}},  {form.btLitera, {160, 35}},      {form.btBack, {96, 30}},
        {form.pbSearch, {225, 42}},      {form.sPanel17, {1017, 546}},    {form.PanelLetter, {320, 213}},
        {form.lbHint, {387, 330}},       {form.lbAddress2, {256, 41}},    {form.cbLanguage, {168, 27}},
        {form.Image3, {88, 31}},         {form.sPanel13, {162, 184}},     {form.edUst, {75, 42}},
    };
    for (const auto& [control, size] : sizes) EXPECT_EQ(control->size(), size) << qPrintable(control->objectName());
    EXPECT_EQ(form.size(), QSize(1016, 565));
    // The minimum size equals the design size, so the window cannot be shrunk below 1016 by 565.
    EXPECT_EQ(form.minimumSize(), QSize(1016, 565));
}

TEST_F(MainWindowDefinition, DockedControlsSitAtTheirEdges) {
    // Docked at the bottom: y = 565 - 19 = 546, across the full width.
    EXPECT_EQ(form.StatusBar1->geometry(), QRect(0, 546, 1016, 19));
    form.sPanel1->show();
    // Both panels are shown first, since their geometry is only checked while on view.
    form.sPanel4->show();
    EXPECT_EQ(form.sPanel1->geometry(), QRect(0, 0, 1016, 46));
    // sPanel4 docks just above the status bar: 546 - 46 = 500.
    EXPECT_EQ(form.sPanel4->geometry(), QRect(0, 500, 1016, 46));
    // Inset one pixel on every side of sPanel3, hence the width minus 2.
    EXPECT_EQ(form.sPanel18->geometry(), QRect(1, 1, form.sPanel3->width() - 2, 30));
    EXPECT_EQ(form.PanelUst->geometry(), QRect(QPoint(0, 0), form.PanelSetup->size()));
    // The state field fills the tool bar right of the three 40-pixel buttons,
    // 40 high, one pixel below the top.
    EXPECT_EQ(form.shState->geometry(), QRect(121, 1, 894, 40));
    // Hiding one button slides the rest left by 40: sbtLang moves to x 1, and the state field
    // starts at 81 and grows by 40 to 934, so its right edge stays at 1015.
    form.sbtSound->hide();
    EXPECT_EQ(form.sbtLang->x(), 1);
    EXPECT_EQ(form.shState->geometry(), QRect(81, 1, 934, 40));
}

TEST_F(MainWindowDefinition, BarGraphChildrenKeepTheirOrder) {
    QStringList order;
    for (QWidget* child : ChildControls(form.PanelUst)) order << child->objectName();
    QStringList expected = {"lbStepUst", "lbStepUst2", "Image5", "imPolzunok", "imUstScale", "lb0",
                            "lb1",       "lb2",        "lb3",    "shAlarm2",   "shAlarm1"};
    // The indexed checks below fix the segment order as text order: after the eleven fixed
    // children (indices 0 to 10), index 11 holds shUst1, then shUst10 to shUst19, then shUst2.
    // SegmentName must therefore follow that order, not numeric order.
    for (int position = 1; position <= kBarSegmentCount; ++position) expected << SegmentName(position);
    expected << "edStepUst" << "stStepUst";
    EXPECT_EQ(order, expected);
    EXPECT_EQ(order[11], QStringLiteral("shUst1"));
    EXPECT_EQ(order[12], QStringLiteral("shUst10"));
    EXPECT_EQ(order[21], QStringLiteral("shUst19"));
    EXPECT_EQ(order[22], QStringLiteral("shUst2"));
    EXPECT_EQ(order[77], QStringLiteral("shUst7"));
    EXPECT_EQ(order[80], QStringLiteral("shUst70"));
}

TEST_F(MainWindowDefinition, SegmentsAreGreenUpToTheSeventySecondAndRedAfter) {
    const QColor green = FromVclColour(4892163);
    // Pins the converted colour so that the per-segment comparison below is against a known value.
    ASSERT_EQ(green, QColor(3, 166, 74));
    for (Shape* segment : form.UstSegments) {
        // mid(5) drops the five-letter prefix "shUst": "shUst72" gives 72 and stays green, while
        // "shUst73" turns red.
        const int number = segment->objectName().mid(5).toInt();
        EXPECT_EQ(segment->brushColor(), number <= 72 ? green : QColor(Qt::red)) << qPrintable(segment->objectName());
        EXPECT_FALSE(segment->penVisible());
        EXPECT_EQ(segment->parentWidget(), form.PanelUst);
    }
    // UstSegments is in numeric order even though PanelUst's children are in text order.
    EXPECT_EQ(form.UstSegments.front()->objectName(), QStringLiteral("shUst1"));
    EXPECT_EQ(form.UstSegments.back()->objectName(), QStringLiteral("shUst80"));
    // The end segments are 6 pixels wide, while the second is 5.
    EXPECT_EQ(form.UstSegments.front()->width(), 6);
    EXPECT_EQ(form.UstSegments[1]->width(), 5);
    EXPECT_EQ(form.UstSegments.back()->width(), 6);
}

TEST_F(MainWindowDefinition, SkinSections) {
    const std::pair<QWidget*, const char*> sections[] = {
        {&form, "FORM"},                  {form.sPanel5, "PANEL"},        {form.sPanel3, "PANEL_LOW"},
        {form.StatusBar1, "STATUSBAR"},   {form.btStart, "SCROLLSLIDERH"}, {form.btStepOk, "SCROLLSLIDERH"},
        {form.sbtLang, "SPEEDBUTTON"},    {form.sbtCzech, "SPEEDBUTTON"}, {form.edAddress, "EDIT"},
        {form.cbComPort, "COMBOBOX"},     {form.cbAddress, "COMBOBOX"},   {form.pbSearch, "GAUGE"},
        {form.pbWaitTres, "GAUGE"},
    };
    for (const auto& [control, section] : sections) {
        // Every listed control must carry exactly that skin section name.
        EXPECT_EQ(SkinSectionOf(control), QString::fromLatin1(section)) << qPrintable(control->objectName());
    }
}

TEST_F(MainWindowDefinition, GaugesAndProgressBar) {
    EXPECT_EQ(form.cZone1->maxValue(), 154);
    EXPECT_EQ(form.cZone1->progress(), 80);
    EXPECT_EQ(form.cStepZone1->maxValue(), 190);
    // The gauge's fore colour is the same converted colour as the green segments.
    EXPECT_EQ(form.cZone1->foreColor(), FromVclColour(4892163));
    EXPECT_EQ(form.pbSearch->maximum(), 10000);
}

TEST_F(MainWindowDefinition, TimersStartDisabled) {
    const std::pair<Timer*, int> timers[] = {
        {form.TimerSearch, 200}, {form.Timer_Letter, 1000}, {form.Timer_EditTres, 100},
        {form.Timer_TresbyClick, 500}, {form.Timer4, 1000}, {form.TimerUpgrade, 3000},
    };
    for (const auto& [timer, interval] : timers) {
        // Every timer starts disabled, so none fires before the code that uses it enables it.
        EXPECT_FALSE(timer->enabled()) << qPrintable(timer->objectName());
        EXPECT_EQ(timer->interval(), interval) << qPrintable(timer->objectName());
    }
}

TEST(MainWindowBranding, TheSecondBrandingHasNoRussianButtonAndItsOwnLogo) {
    TfrmMain first(VelloraBranding());
    EXPECT_FALSE(first.sbtRussian->isHidden());
    // In the first branding the Russian button sits above English, which starts at y 36.
    EXPECT_EQ(first.sbtEnglish->y(), 36);
    EXPECT_EQ(first.sPanel13->height(), 184);
    EXPECT_EQ(first.Image3->geometry(), QRect(915, 4, 88, 31));
    EXPECT_FALSE(first.Image3->picture().isNull());

    TfrmMain second(TessaroBranding());
    EXPECT_TRUE(second.sbtRussian->isHidden());
    // Without the Russian button the panel is 36 shorter (184 to 148), and each remaining button
    // moves up 36.
    EXPECT_EQ(second.sPanel13->height(), 148);
    const std::pair<SpeedButton*, int> tops[] = {
        {second.sbtEnglish, 0}, {second.sbtDeutsch, 36}, {second.sbtFrance, 72}, {second.sbtCzech, 108}};
    for (const auto& [button, top] : tops) EXPECT_EQ(button->y(), top) << qPrintable(button->objectName());
    // The second logo has its own size and position, and both brandings load a picture.
    EXPECT_EQ(second.Image3->geometry(), QRect(873, 0, 135, 38));
    EXPECT_FALSE(second.Image3->picture().isNull());
}

}  // namespace
}  // namespace vellora
