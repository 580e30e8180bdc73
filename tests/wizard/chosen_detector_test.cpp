#include "wizard_fixture.h"

#include "link/frames.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/threshold_setting.h"
#include "mainwindow/number_texts.h"
#include "platform/widgets/timer.h"
#include "support/key_input.h"
#include "support/list_choice.h"
#include "support/mouse_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>
#include <ostream>

// Whatever the user does next and however fast, what is shown and written is
// about the detector it concerns: the one chosen in the wizard, and for a
// threshold change still waiting on its timer, the one it was made on.

namespace vellora::wizard_test {
namespace {

using startup_test::Word;
using startup_test::Words;

// Found 3 (type 42: letter 2, speed index 1, threshold step 7, firmware 2.4),
// selected, and 12 (type 41: letter 5, speed index 2, step 9, firmware 3.6).
// The wizard is opened from the main screen by a click, and the user clicks
// into its detector list, which shows 3.
class ChosenDetectorThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{3, 42}, {12, 41}});
        line->Update(12, [](sim::Detector& d) {
            d.state.letter = 4;
            d.state.speedIndex = 2;
            d.state.thresholdStep = 9;
            d.info = {3, 6, 0};
        });
        EnterMainScreen();
        form->show();
        QApplication::setActiveWindow(form.get());
        test::ClickOn(form->btSetupWizard);
        ASSERT_EQ(ShownPages(), QStringList{"PanelAddress"});
        test::ClickOn(form->cbStepAddress->lineEdit());
        ASSERT_TRUE(form->cbStepAddress->hasFocus());
        line->Log().Clear();
    }

    void TypeTwelve() {
        test::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
        test::TypeToFocus("12");
    }

    // Step 2's letter and step 3's speed as each step shows them on arrival.
    void ClickNextAndLookAtTheStep(std::optional<QString> letter, std::optional<QString> speed) {
        test::ClickOn(form->btNextStep);
        if (WizardStep == 2) {
            EXPECT_EQ(form->stStepLetter->caption(), letter.value_or(QString()));
        } else if (WizardStep == 3) {
            EXPECT_EQ(form->stStepSpeed->caption(), speed.value_or(QString()));
        }
    }

    void ExpectTwelveInTheStatusBar(const QString& firmware) {
        EXPECT_EQ(form->StatusBar1->panelText(0), QStringLiteral("Vellora M50"));
        EXPECT_EQ(form->StatusBar1->panelText(1), UiTexts()[UiText::txtFirmware] + firmware);
        EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 12"));
    }

    // Detector 12 never got a value of 3's.
    void ExpectTwelveKeptItsOwnState() {
        const std::optional<sim::Detector> twelve = line->DetectorAt(12);
        ASSERT_TRUE(twelve);
        EXPECT_EQ(int(twelve->state.letter), 4);
        EXPECT_EQ(int(twelve->state.speedIndex), 2);
        EXPECT_EQ(int(twelve->state.thresholdStep), 9);
        for (const auto& write : Writes()) EXPECT_EQ(write.request.Number(), 12);
    }
};

enum class Choice { Typed, Picked };

struct QuickClicks {
    const char* name;
    Choice choice;
    int clicks;  // on Next, one right after the other
};
void PrintTo(const QuickClicks& c, std::ostream* os) { *os << c.name; }

class QuickClicksThreadTest : public ChosenDetectorThreadTest, public ::testing::WithParamInterface<QuickClicks> {};

// The choice reads the detector as the main list's selection does, so the
// steps that follow at once show and write its own values: step 2 its letter,
// step 3 its speed, step 4's switch to the alignment mode its speed,
// threshold and letter.
TEST_P(QuickClicksThreadTest, EveryStepIsAboutTheChosenDetector) {
    const QuickClicks& c = GetParam();
    if (c.choice == Choice::Typed) {
        TypeTwelve();
    } else {
        test::PickListItem(form->cbStepAddress, form->cbStepAddress->findText(ItemTextOf(12)));
    }
    for (int click = 0; click < c.clicks; ++click) {
        ClickNextAndLookAtTheStep(QStringLiteral("5"), QStringLiteral("0.1..1"));
    }

    EXPECT_EQ(WizardStep, 1 + c.clicks);
    EXPECT_EQ(Words(line->Requests(), 3), ReadingOf(12));
    ExpectTwelveInTheStatusBar(QStringLiteral("3.6"));
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("5")) << "the main screen's letter too";
    ExpectTwelveKeptItsOwnState();
    if (c.clicks == 3) {
        ASSERT_EQ(Writes().size(), 1u);
        EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x69, 4, 0, 0})) << "alignment mode, 12's speed, step and letter";
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Chosen, QuickClicksThreadTest,
    ::testing::Values(QuickClicks{"TypedThenNext", Choice::Typed, 1}, QuickClicks{"PickedThenNext", Choice::Picked, 1},
                      QuickClicks{"TypedThenADoubleClick", Choice::Typed, 2},
                      QuickClicks{"TypedThenThreeClicks", Choice::Typed, 3},
                      QuickClicks{"PickedThenThreeClicks", Choice::Picked, 3}),
    [](const ::testing::TestParamInfo<QuickClicks>& info) { return std::string(info.param.name); });

struct UnreadChoice {
    const char* name;
    int failedReads;         // of the choice's two block reads and on; -1: every read fails
    bool pollAtStepTwo;      // a poll of 12 comes while step 2 shows
    std::vector<std::string> atStepFour;  // what entering step 4 sends
};
void PrintTo(const UnreadChoice& c, std::ostream* os) { *os << c.name; }

class UnreadChoiceThreadTest : public ChosenDetectorThreadTest, public ::testing::WithParamInterface<UnreadChoice> {};

// The chosen detector answers its identity but not the reads of its
// firmware and state: steps 2 and 3 show nothing rather than 3's values
// until a poll brings 12's, and step 4's write reads 12's state first where
// none has come. Without it nothing is written.
TEST_P(UnreadChoiceThreadTest, NoStepShowsOrWritesAnotherDetectorsValues) {
    const UnreadChoice& c = GetParam();
    line->InjectFault(12, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock).Times(c.failedReads));
    TypeTwelve();
    test::ClickOn(form->btNextStep);
    ASSERT_EQ(WizardStep, 2);
    ExpectTwelveInTheStatusBar(QStringLiteral("-"));
    EXPECT_EQ(form->stStepLetter->caption(), QString());
    std::optional<QString> letter;
    std::optional<QString> speed;
    if (c.pollAtStepTwo) {
        RefreshAfterAPoll();
        EXPECT_EQ(form->stStepLetter->caption(), QStringLiteral("5"));
        letter = QStringLiteral("5");
        speed = QStringLiteral("0.1..1");
    }
    ClickNextAndLookAtTheStep(letter, speed);
    ASSERT_EQ(WizardStep, 3);
    line->Log().Clear();
    ClickNextAndLookAtTheStep(letter, speed);
    ASSERT_EQ(WizardStep, 4) << "the wizard goes on either way";

    EXPECT_EQ(Words(line->Requests()), c.atStepFour);
    ExpectTwelveKeptItsOwnState();
    if (Writes().empty()) {
        EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")});
    } else {
        EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x69, 4, 0, 0}));
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chosen, UnreadChoiceThreadTest,
    ::testing::Values(UnreadChoice{"ReadByTheWrite", 2, false, {"R12.3", "W12"}},
                      UnreadChoice{"ShownOnceAPollBringsIt", 2, true, {"W12"}},
                      UnreadChoice{"NeverRead", -1, false, {"R12.3", "R12.3"}}),
    [](const ::testing::TestParamInfo<UnreadChoice>& info) { return std::string(info.param.name); });

// The letter dialog starts from the chosen detector's own letter, read first
// when the choice could not read it; OK without another choice writes that
// letter back with 12's own speed and threshold.
TEST_F(ChosenDetectorThreadTest, TheLetterDialogStartsFromTheChosenDetectorsLetter) {
    line->InjectFault(12, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock).Times(2));
    TypeTwelve();
    test::ClickOn(form->btNextStep);
    ASSERT_EQ(WizardStep, 2);
    line->Log().Clear();
    std::optional<QString> checked;
    dialogs.play = [&checked](QDialog& dialog) {
        for (const QRadioButton* button : dynamic_cast<TfrmLitera&>(dialog).rb) {
            if (button->isChecked()) checked = button->text();
        }
        dialog.accept();
    };
    test::ClickOn(form->btStepLetter);

    EXPECT_EQ(checked, QStringLiteral("5"));
    EXPECT_EQ(Words(line->Requests()), (std::vector<std::string>{"R12.3", "W12"}));
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x29, 4, 0, 0}));
    EXPECT_EQ(form->stStepLetter->caption(), QStringLiteral("5"));
    ExpectTwelveKeptItsOwnState();
}

// Found 3 (threshold step 5), selected, and 7 (step 12), on the main screen
// with the sliders drawn. A threshold gesture on 3 arms its write timer, and
// before the timer fires the user chooses another detector.
enum class Gesture {
    GaugeClickBelowTheSlider,  // 5 -> 6
    SliderDraggedToTheTop,     // -> 0
    WizardSliderThenFinish,    // the wizard's step-5 slider dragged to the top, then Finish -> 0
};
enum class Chooser { Wheel, DownKey, ListPick, WizardChoice, NumberDialog, WindowClosed };

struct PendingThreshold {
    const char* name;
    Gesture gesture;
    Chooser chooser;
    int written;  // the step 3 gets
};
void PrintTo(const PendingThreshold& c, std::ostream* os) { *os << c.name; }

class PendingThresholdThreadTest : public WizardThreadTest, public ::testing::WithParamInterface<PendingThreshold> {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{3, 41}, {7, 42}});
        line->Update(3, [](sim::Detector& d) { d.state.thresholdStep = 5; });
        line->Update(7, [](sim::Detector& d) { d.state.thresholdStep = 12; });
        EnterMainScreen();
        form->show();
        QApplication::setActiveWindow(form.get());
        RefreshAfterAPoll();
        ASSERT_EQ(CurrentDevice->ThresholdStep, 5);
    }

    void DragToTheTop(QWidget* slider) {
        test::PressOn(slider, QPoint(50, 9));
        test::MoveOn(slider, QPoint(50, 9 - 500));
        test::ReleaseOn(slider, QPoint(50, 9 - 500));
    }

    void Make(Gesture gesture) {
        switch (gesture) {
            case Gesture::GaugeClickBelowTheSlider: {
                const QWidget* slider = form->imSlider;
                const int centre =
                    form->PaintBox1->mapFromGlobal(slider->mapToGlobal(QPoint(0, slider->height() / 2))).y();
                test::ClickOn(form->PaintBox1, QPoint(form->PaintBox1->width() / 2, centre + 30));
                ASSERT_TRUE(form->Timer_TresbyClick->isRunning());
                break;
            }
            case Gesture::SliderDraggedToTheTop:
                DragToTheTop(form->imSlider);
                ASSERT_TRUE(form->Timer_EditTres->isRunning());
                break;
            case Gesture::WizardSliderThenFinish:
                test::ClickOn(form->btSetupWizard);
                while (WizardStep < 5) test::ClickOn(form->btNextStep);
                DragToTheTop(form->imStepSlider);
                ASSERT_TRUE(form->Timer_EditTres->isRunning());
                test::ClickOn(form->btNextStep);
                ASSERT_TRUE(MainScreenShown());
                break;
        }
    }

    void Choose(Chooser chooser) {
        switch (chooser) {
            case Chooser::Wheel: test::WheelOn(form->cbAddress, 1); break;
            case Chooser::DownKey: test::TypeKey(form->cbAddress, Qt::Key_Down); break;
            case Chooser::ListPick: test::PickListItem(form->cbAddress, 1); break;
            case Chooser::WizardChoice:
                test::ClickOn(form->btSetupWizard);
                test::ClickOn(form->cbStepAddress->lineEdit());
                test::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
                test::TypeToFocus("7");
                test::KeyToFocus(Qt::Key_Return);
                break;
            case Chooser::NumberDialog:
                ChooseNumber(12);
                test::ClickOn(form->btChangeAddr);
                break;
            case Chooser::WindowClosed: form->close(); break;
        }
    }
};

// A click on the gauge asks for one step from the selected detector's own:
// read first when its selection could not read it, never one from 3's.
TEST_F(PendingThresholdThreadTest, AGaugeClickStepsFromTheSelectedDetectorsOwnThreshold) {
    line->InjectFault(7, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock).Times(2));
    test::TypeKey(form->cbAddress, Qt::Key_Down);
    ASSERT_EQ(CurrentDevice->LogicalNumber, 7);
    line->Log().Clear();
    Make(Gesture::GaugeClickBelowTheSlider);
    EXPECT_EQ(Words(line->Requests()), std::vector<std::string>{"R7.3"});
    EXPECT_EQ(PendingThresholdStep, 13);
}

// The write goes to the detector the gesture was made on, before anything
// goes to the one chosen next, and that one keeps its threshold.
TEST_P(PendingThresholdThreadTest, TheWriteGoesToTheDetectorItWasMadeOn) {
    const PendingThreshold& c = GetParam();
    Make(c.gesture);
    line->Log().Clear();
    Choose(c.chooser);

    const auto log = line->Requests();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(Word(log[0].request), "W3") << "sent first";
    EXPECT_EQ(StepOf(log[0]), c.written);
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_FALSE(form->Timer_EditTres->isRunning());
    EXPECT_FALSE(form->Timer_TresbyClick->isRunning());
    const int numberOfThree = c.chooser == Chooser::NumberDialog ? 12 : 3;
    EXPECT_EQ(int(line->DetectorAt(numberOfThree)->state.thresholdStep), c.written);
    EXPECT_EQ(int(line->DetectorAt(7)->state.thresholdStep), 12);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Chosen, PendingThresholdThreadTest,
    ::testing::Values(
        PendingThreshold{"GaugeClickThenWheel", Gesture::GaugeClickBelowTheSlider, Chooser::Wheel, 6},
        PendingThreshold{"DragThenWheel", Gesture::SliderDraggedToTheTop, Chooser::Wheel, 0},
        PendingThreshold{"GaugeClickThenDownKey", Gesture::GaugeClickBelowTheSlider, Chooser::DownKey, 6},
        PendingThreshold{"DragThenListPick", Gesture::SliderDraggedToTheTop, Chooser::ListPick, 0},
        PendingThreshold{"GaugeClickThenWizardChoice", Gesture::GaugeClickBelowTheSlider, Chooser::WizardChoice, 6},
        PendingThreshold{"DragThenNumberDialog", Gesture::SliderDraggedToTheTop, Chooser::NumberDialog, 0},
        PendingThreshold{"GaugeClickThenWindowClosed", Gesture::GaugeClickBelowTheSlider, Chooser::WindowClosed, 6},
        PendingThreshold{"WizardSliderThenWheel", Gesture::WizardSliderThenFinish, Chooser::Wheel, 0}),
    [](const ::testing::TestParamInfo<PendingThreshold>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellora::wizard_test
