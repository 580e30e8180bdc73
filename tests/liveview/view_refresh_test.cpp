/*
 * Exercises the main window's view refresh and lost-link report directly, without a poll thread.
 * The fixture points the shared current device record at its own record and swaps in a recording
 * alarm sound, restoring both afterwards. Each test fills the record as a poll would have decoded
 * it and calls Refresh, which also copies Mode into PrevMode as a good hand-over does, so mode
 * changes are detected between calls. The checks cover captions, colours, visibility, control
 * positions, the drawn-once flags in the shared live-view state, and whether an unchanged poll
 * repaints anything.
 */
#include "branding/branding.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "localisation/apply_language.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/alarm_sound.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <initializer_list>

namespace vellora {
namespace {

// Records the file passed to each Play call instead of playing it.
class RecordingAlarmSound final : public AlarmSound {
public:
    void Play(const QString& file) override { played << file; }
    QStringList played;
};

QColor Colour(ViewColour colour) { return ToQColor(colour); }

// isHidden reflects the control's own visibility flag, so this works without the window ever being
// shown.
bool Shown(const QWidget* control) { return !control->isHidden(); }

using Controls = std::initializer_list<const QWidget*>;

// The main window with the device record the view refresh reads; each test
// sets the record as a poll would have decoded it and refreshes.
class ViewRefreshTest : public ::testing::Test {
protected:
    // Globals are reset before the record is installed; the previous record and sound are saved so
    // the destructor can put them back in reverse order.
    ViewRefreshTest() {
        ResetMainGlobals();
        ResetLiveViewState();
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        previousDevice_ = CurrentDevice;
        CurrentDevice = &device_;
        previousSound_ = SetAlarmSound(&sound_);
    }
    ~ViewRefreshTest() override {
        SetAlarmSound(previousSound_);
        CurrentDevice = previousDevice_;
    }

    // What the hand-over of a good poll does around the refresh.
    void Refresh() {
        form_.RefreshView();
        // Without this copy every later refresh would see a mode change and switch views again.
        device_.PrevMode = device_.Mode;
    }

    int LitSegments() const {
        int lit = 0;
        // Counts the bar-graph segments shown; segments beyond the level stay hidden.
        for (const Shape* segment : form_.UstSegments) lit += Shown(segment);
        return lit;
    }

    QString Text(UiText entry) const { return UiTexts()[entry]; }

    VLORComPort port_;
    VLORPELIX1 device_{5, &port_};
    RecordingAlarmSound sound_;
    TfrmMain form_{VelloraBranding()};

private:
    VLORPELIX1* previousDevice_ = nullptr;
    AlarmSound* previousSound_ = nullptr;
};

TEST_F(ViewRefreshTest, ModeThreeShowsTheAlarmStateAlone) {
    // Captured first to prove that mode 3 leaves the speed caption untouched even though
    // SpeedIndex is set.
    const QString speedBefore = form_.stSpeed->caption();
    device_.Mode = 3;
    device_.Alarm = 1;
    device_.SpeedIndex = 1;
    MainScreenEntered = true;
    Refresh();
    EXPECT_EQ(form_.lbState->caption(), Text(UiText::txtAlarm));
    EXPECT_EQ(form_.shState->brushColor(), Colour(ViewColour::Red));
    EXPECT_EQ(form_.stSpeed->caption(), speedBefore);
    EXPECT_FALSE(SpeedDrawn);
    EXPECT_FALSE(MainScreenRestored);
    EXPECT_FALSE(AlignmentViewShown);
}

TEST_F(ViewRefreshTest, TheAlarmSoundStartsAtMostOnceASecondAndOnlyWhenOn) {
    device_.Alarm = 1;
    SoundOn = true;
    // The second refresh, with Timer4 still enabled, plays nothing; Timer4Timer disables the
    // timer, which lets the next refresh play again.
    Refresh();
    Refresh();
    EXPECT_EQ(sound_.played, QStringList{"Alarm1.wav"});
    EXPECT_TRUE(form_.Timer4->enabled());

    form_.Timer4Timer();
    EXPECT_FALSE(form_.Timer4->enabled());
    Refresh();
    EXPECT_EQ(sound_.played.size(), 2);

    form_.Timer4Timer();
    // With sound off, an alarm neither plays nor re-enables the timer.
    SoundOn = false;
    Refresh();
    EXPECT_EQ(sound_.played.size(), 2);
    EXPECT_FALSE(form_.Timer4->enabled());
}

TEST_F(ViewRefreshTest, TheEndOfTheAlarmTurnsTheStateAndTheGaugesGreen) {
    device_.Alarm = 1;
    Refresh();
    EXPECT_EQ(form_.lbState->fontColor(), Colour(ViewColour::White));
    EXPECT_EQ(form_.lbStatus->caption(), Text(UiText::txtAlarmStatus));
    EXPECT_EQ(form_.shStatus->brushColor(), Colour(ViewColour::Red));
    EXPECT_EQ(form_.cZone1->foreColor(), Colour(ViewColour::Red));
    EXPECT_EQ(form_.cStepZone1->foreColor(), Colour(ViewColour::Red));

    // The end of the alarm resets the state caption, its font colour, the status field and both
    // gauges together.
    device_.Alarm = 0;
    Refresh();
    EXPECT_EQ(form_.lbState->caption(), Text(UiText::txtNorm));
    EXPECT_EQ(form_.lbState->fontColor(), Colour(ViewColour::WindowText));
    EXPECT_EQ(form_.shState->brushColor(), Colour(ViewColour::Green));
    EXPECT_EQ(form_.lbStatus->caption(), QString());
    EXPECT_EQ(form_.shStatus->brushColor(), Colour(ViewColour::Green));
    EXPECT_EQ(form_.cZone1->foreColor(), Colour(ViewColour::Green));
    EXPECT_EQ(form_.cStepZone1->foreColor(), Colour(ViewColour::Green));
}

TEST_F(ViewRefreshTest, StatusTextIsCentredOnTheStatusBar) {
    device_.Alarm = 1;
    Refresh();
    const Label& text = *form_.lbStatus;
    // Centred with integer division inside the status bar.
    EXPECT_EQ(text.x(), (form_.shStatus->width() - text.width()) / 2);
    EXPECT_EQ(text.y(), (form_.shStatus->height() - text.height()) / 2);
}

// Speed and letter are redrawn only while their drawn flags are false: in the second refresh the
// new values stay unseen until the flags are cleared. The letter shows one more than the record
// holds: 4 shows as 5 and 6 as 7.
TEST_F(ViewRefreshTest, SpeedAndLetterAreDrawnOncePerRequest) {
    device_.SpeedIndex = 1;
    device_.Letter = 4;
    Refresh();
    EXPECT_EQ(form_.stSpeed->caption(), "0.1..4");
    EXPECT_EQ(form_.stLetter->caption(), "5");
    EXPECT_TRUE(SpeedDrawn);
    EXPECT_TRUE(LetterDrawn);

    device_.SpeedIndex = 2;
    device_.Letter = 6;
    Refresh();
    EXPECT_EQ(form_.stSpeed->caption(), "0.1..4");
    EXPECT_EQ(form_.stLetter->caption(), "5");

    SpeedDrawn = false;
    LetterDrawn = false;
    Refresh();
    EXPECT_EQ(form_.stSpeed->caption(), "0.1..1");
    EXPECT_EQ(form_.stLetter->caption(), "7");

    device_.SpeedIndex = 3;
    SpeedDrawn = false;
    Refresh();
    // Index 3 has no range text, so the caption is cleared instead of keeping 0.1..1.
    EXPECT_EQ(form_.stSpeed->caption(), "") << "a speed without a range shows none, not the one before";
    EXPECT_TRUE(SpeedDrawn);
}

TEST_F(ViewRefreshTest, SlidersStandAtTheThresholdStep) {
    struct Case {
        int step;
        int belowGaugeTop;  // with the design sizes
    };
    // Step 15 stands at 332 below the gauge top, and 332 + 18 px of slider = 350, the bottom of
    // the gauge.
    for (const Case c : {Case{0, 13}, Case{7, 167}, Case{14, 321}, Case{15, 332}}) {
        device_.ThresholdStep = static_cast<std::uint8_t>(c.step);
        // Cleared before each refresh because a slider is placed only while SliderDrawn is false.
        SliderDrawn = false;
        Refresh();
        EXPECT_TRUE(SliderDrawn);
        EXPECT_EQ(form_.imSlider->y() - form_.cZone1->y(), c.belowGaugeTop) << c.step;
        EXPECT_EQ(form_.imStepSlider->y() - form_.cStepZone1->y(), c.belowGaugeTop) << c.step;
    }
    // Only when asked: a step decoded later leaves a dragged slider alone.
    device_.ThresholdStep = 3;
    // SliderDrawn is still true from the last case, so the step 3 decoded here leaves the slider
    // at step 15's place.
    Refresh();
    EXPECT_EQ(form_.imSlider->y() - form_.cZone1->y(), 332);
}

TEST_F(ViewRefreshTest, GaugesShowTheSignalValueAgainstTheThreshold) {
    struct Case {
        int step;
        int value;
        int mainProgress;
        int wizardProgress;
    };
    // Step 0 with value 255 scales far past either gauge's range, so each shows its own full bar,
    // 154 and 190; the other cases fit both gauges and match.
    for (const Case c : {Case{0, 255, 154, 190}, Case{12, 100, 99, 99}, Case{12, 50, 49, 49},
                         Case{15, 100, 88, 88}, Case{5, 0, 0, 0}}) {
        device_.ThresholdStep = static_cast<std::uint8_t>(c.step);
        device_.SignalValue = c.value;
        Refresh();
        EXPECT_EQ(form_.cZone1->progress(), c.mainProgress) << c.step << "/" << c.value;
        EXPECT_EQ(form_.cStepZone1->progress(), c.wizardProgress) << c.step << "/" << c.value;
    }
}

TEST_F(ViewRefreshTest, TheSupplyVoltageIsWrittenWhenItMovesByAVolt) {
    device_.SupplyRaw = 100;
    device_.SupplyStatus = 3;
    Refresh();
    EXPECT_EQ(form_.stRxPower->caption(), QLocale::system().toString(20.5, 'f', 1));
    EXPECT_EQ(form_.stRxPower->color(), Colour(ViewColour::Green));

    // Raw 104 is about 0.74 V from the 20.5 V last written, so neither text nor colour changes,
    // though the status moved to 1.
    device_.SupplyRaw = 104;
    device_.SupplyStatus = 1;
    Refresh();
    EXPECT_EQ(form_.stRxPower->caption(), QLocale::system().toString(20.5, 'f', 1));
    EXPECT_EQ(form_.stRxPower->color(), Colour(ViewColour::Green));

    // Raw 106 is about 1.11 V away, so the text is rewritten and the colour follows status 1.
    device_.SupplyRaw = 106;
    Refresh();
    EXPECT_EQ(form_.stRxPower->caption(), QLocale::system().toString(21.6, 'f', 1));
    EXPECT_EQ(form_.stRxPower->color(), Colour(ViewColour::Red));
    EXPECT_TRUE(form_.stRxPower->isHidden()) << "nobody sees it";
}

TEST_F(ViewRefreshTest, TheMainScreenShowsTheLevelPercentage) {
    // Level 31 gives 20% in the scroll-bar colour; one less gives 19% and turns red.
    device_.SignalLevel = 31;
    Refresh();
    EXPECT_EQ(form_.stARUValue->caption(), "20%");
    EXPECT_EQ(form_.stARUValue->color(), Colour(ViewColour::ScrollBar));
    device_.SignalLevel = 30;
    Refresh();
    EXPECT_EQ(form_.stARUValue->caption(), "19%");
    EXPECT_EQ(form_.stARUValue->color(), Colour(ViewColour::Red));
}

// One level reading in alignment mode: lit segment count, their colour, status text and colour,
// and the percentage with its colour.
struct LevelCase {
    int level;
    int lit;
    ViewColour litColour;  // of every lit segment up to 72
    UiText status;
    ViewColour statusColour;
    const char* percent;
    ViewColour percentColour;
};

// Below 11 shows no signal, 11..30 below minimum, 31..139 normal, 140 and up above maximum.
// Segments stop at 80 from level 153, and segments beyond 72 are always red. The colour of the lit
// segments depends on the status of the current reading, so falling from 31 to 20 turns every
// segment red.
TEST_F(ViewRefreshTest, TheBarGraphFollowsTheLevelInAlignmentMode) {
    using C = ViewColour;
    const LevelCase cases[] = {
        {0, 1, C::Red, UiText::txtNoSignal, C::Red, "0", C::Red},
        {1, 1, C::Red, UiText::txtNoSignal, C::Red, "0", C::Red},
        {10, 6, C::Red, UiText::txtNoSignal, C::Red, "6", C::Red},
        {11, 7, C::Red, UiText::txtLevelBelowMin, C::Red, "7", C::Red},
        {30, 16, C::Red, UiText::txtLevelBelowMin, C::Red, "19", C::Red},
        {31, 17, C::Green, UiText::txtLevelNormal, C::Green, "20", C::Green},
        {20, 11, C::Red, UiText::txtLevelBelowMin, C::Red, "13", C::Red},  // falling: all red
        {40, 21, C::Green, UiText::txtLevelNormal, C::Green, "26", C::Green},  // rising: all green
        {139, 72, C::Green, UiText::txtLevelNormal, C::Green, "90", C::Green},
        {140, 73, C::Green, UiText::txtLevelAboveMax, C::Red, "91", C::Red},
        {148, 77, C::Green, UiText::txtLevelAboveMax, C::Red, "96", C::Red},
        {149, 78, C::Green, UiText::txtLevelAboveMax, C::Red, "97", C::Red},
        {153, 80, C::Green, UiText::txtLevelAboveMax, C::Red, "100", C::Red},
    };
    // Set once; the first refresh switches to the alignment view, and later refreshes keep it.
    device_.Mode = 1;
    for (const LevelCase& c : cases) {
        device_.SignalLevel = c.level;
        Refresh();
        EXPECT_EQ(LitSegments(), c.lit) << c.level;
        for (int i = 0; i < c.lit; ++i) {
            const ViewColour expected = i < 72 ? c.litColour : C::Red;
            EXPECT_EQ(form_.UstSegments[i]->brushColor(), Colour(expected)) << c.level << " segment " << i + 1;
        }
        EXPECT_EQ(form_.lbStatus->caption(), Text(c.status)) << c.level;
        EXPECT_EQ(form_.shStatus->brushColor(), Colour(c.statusColour)) << c.level;
        EXPECT_EQ(form_.stStepUst->caption(), c.percent) << c.level;
        EXPECT_EQ(form_.stStepUst->color(), Colour(c.percentColour)) << c.level;
    }

    // Above 153 only the figure changes.
    device_.SignalLevel = 200;
    Refresh();
    EXPECT_EQ(LitSegments(), 80);
    EXPECT_EQ(form_.lbStatus->caption(), Text(UiText::txtLevelAboveMax));
    EXPECT_EQ(form_.stStepUst->caption(), "130");
    EXPECT_EQ(form_.stStepUst->color(), Colour(C::Red));
}

// MainScreenEntered is false from the reset, so mode 1 switches no panels, while the state field
// is still refreshed.
TEST_F(ViewRefreshTest, BeforeTheMainScreenWasEnteredTheScreenStaysAsItIs) {
    device_.Mode = 1;
    Refresh();
    EXPECT_FALSE(Shown(form_.PanelUst));
    EXPECT_FALSE(Shown(form_.PanelStep));
    EXPECT_FALSE(AlignmentViewShown);
    EXPECT_EQ(form_.lbState->caption(), Text(UiText::txtNorm)) << "the state still follows";
}

TEST_F(ViewRefreshTest, AModeChangeSwitchesBetweenMainScreenAndAlignmentView) {
    // Mode 0 after the reset's previous mode counts as a change and restores the main screen.
    MainScreenEntered = true;
    device_.Mode = 0;
    Refresh();
    EXPECT_TRUE(MainScreenRestored);
    for (const QWidget* c : Controls{form_.sPanel1, form_.sPanel2, form_.sPanel3, form_.sPanel4, form_.sPanel5}) {
        EXPECT_TRUE(Shown(c)) << c->objectName().toStdString();
    }

    // Switching to the alignment view hides the wizard's navigation buttons and shows the
    // end-setting button; lbStep is centred with integer division.
    device_.Mode = 2;
    Refresh();
    for (const QWidget* c : Controls{form_.PanelStep, form_.PanelSetup, form_.PanelUst, form_.btEndSetting}) {
        EXPECT_TRUE(Shown(c)) << c->objectName().toStdString();
    }
    for (const QWidget* c : Controls{form_.sPanel2, form_.sPanel3, form_.sPanel5, form_.btBack, form_.btNextStep}) {
        EXPECT_FALSE(Shown(c)) << c->objectName().toStdString();
    }
    EXPECT_EQ(form_.lbStep->caption(), Text(UiText::txtStepAlignment));
    EXPECT_EQ(form_.lbHint->caption(), Text(UiText::txtHintAlignment) + Text(UiText::txtClickNext));
    EXPECT_EQ(form_.lbStep->x(), (form_.PanelStep->width() - form_.lbStep->width()) / 2);
    EXPECT_TRUE(AlignmentViewShown);

    // Back to mode 0 hides the alignment panels and shows the main screen's panels again.
    device_.Mode = 0;
    Refresh();
    for (const QWidget* c : Controls{form_.PanelStep, form_.PanelSetup, form_.PanelUst, form_.btEndSetting}) {
        EXPECT_FALSE(Shown(c)) << c->objectName().toStdString();
    }
    for (const QWidget* c : Controls{form_.sPanel2, form_.sPanel3, form_.sPanel5}) {
        EXPECT_TRUE(Shown(c)) << c->objectName().toStdString();
    }
}

TEST_F(ViewRefreshTest, AFirstAlignmentViewLeavesTheWizardsButtonsToTheWizard) {
    // Already in mode 1 when the user reaches the main screen: no mode change.
    device_.Mode = 1;
    // The first refresh, before the main screen is entered, copies mode 1 into PrevMode, so the
    // next refresh sees no change.
    Refresh();
    MainScreenEntered = true;
    WizardFromMainScreen = true;
    form_.btNextStep->setVisible(true);
    form_.btBack->setVisible(true);
    // The alignment view is shown without a mode change, so the wizard's buttons keep the
    // visibility the wizard gave them and btEndSetting stays hidden.
    Refresh();
    EXPECT_TRUE(AlignmentViewShown);
    EXPECT_TRUE(Shown(form_.PanelUst));
    EXPECT_TRUE(Shown(form_.btNextStep));
    EXPECT_TRUE(Shown(form_.btBack));
    EXPECT_FALSE(Shown(form_.btEndSetting));
}

TEST_F(ViewRefreshTest, ALostLinkGreysTheStateAndDropsTheGauge) {
    device_.Alarm = 1;
    device_.SignalValue = 100;
    device_.SignalLevel = 31;
    Refresh();
    // Only the state, status and gauge change: the gauge drops to 0 in gray, the status fields
    // turn silver, and the font colour and percentage keep what the last refresh left.
    form_.ReportNoLink();
    EXPECT_EQ(form_.shState->brushColor(), Colour(ViewColour::Silver));
    EXPECT_EQ(form_.shStatus->brushColor(), Colour(ViewColour::Silver));
    EXPECT_EQ(form_.lbState->caption(), "Connection failed.");
    EXPECT_EQ(form_.lbState->fontColor(), Colour(ViewColour::White)) << "as the last refresh left it";
    EXPECT_EQ(form_.cZone1->progress(), 0);
    EXPECT_EQ(form_.cZone1->foreColor(), Colour(ViewColour::Gray));
    EXPECT_EQ(form_.stARUValue->caption(), "20%") << "the rest keeps the last reading";
}

// Counts the paint events of a window and all its controls.
class PaintCounter final : public QObject {
public:
    // Installs the filter on the window and on every child existing now; controls created later
    // are not counted.
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every event, paints included, still reach its control.
        return false;
    }
};

void Flush() {
    // Several passes so that events posted while serving earlier ones are also delivered before
    // paints are counted.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST_F(ViewRefreshTest, APollWithTheSameValuesRepaintsNothing) {
    form_.show();
    MainScreenEntered = true;
    device_.Alarm = 1;
    device_.SignalValue = 60;
    device_.SignalLevel = 80;
    device_.SupplyRaw = 150;
    // Both views are checked: the main screen in mode 0 and the alignment view in mode 1.
    for (int mode : {0, 1}) {
        device_.Mode = mode;
        // The switch to the alignment view paints the state field green for
        // one refresh, alarm or not; the next one is the first alike.
        Refresh();
        // The second refresh is the first that repeats the state of the one before; it and its
        // paints are flushed before counting starts.
        Refresh();
        Flush();
        PaintCounter counter(form_);
        Refresh();
        Flush();
        EXPECT_EQ(counter.paints, 0) << "mode " << mode;

        // A changed level must repaint something, which shows the counter really sees paints.
        device_.SignalLevel += 10;
        Refresh();
        Flush();
        EXPECT_GT(counter.paints, 0) << "mode " << mode << ": a new level is painted";
    }
}

}  // namespace
}  // namespace vellora
