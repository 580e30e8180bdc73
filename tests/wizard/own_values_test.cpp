#include "wizard_fixture.h"

#include "link/frames.h"
#include "link/type_codes.h"
#include "mainwindow/number_texts.h"
#include "platform/widgets/timer.h"
#include "support/key_input.h"
#include "support/list_choice.h"
#include "support/mouse_input.h"

#include <QApplication>
#include <QLineEdit>

#include <ostream>

// What the program holds of a detector, and what a gesture asked of it, stays
// that detector's: its model and the form of its writes after a lost identity
// reply, a released slider's step, the wizard's alignment mode, a speed with
// no range of its own.

namespace vellora::wizard_test {
namespace {

using startup_test::Words;

// Found 3 (a compatibility model, whose status byte carries bit 7), selected,
// 7 (type 42: letter 5, speed index 2, threshold step 12) and 12 (the
// transmitter unit, which takes its letter alone), on the search screen.
class OwnValuesThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{3, 17}, {7, 42}, {12, 32}});
        line->Update(7, [](sim::Detector& d) {
            d.state.letter = 4;
            d.state.speedIndex = 2;
            d.state.thresholdStep = 12;
        });
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(CurrentDevice->LogicalNumber, 3);
    }

    void LoseIdentityRepliesOfSeven(int times) {
        line->InjectFault(7, sim::Fault::BadCrc().OnlyFor(frame::kIdentify).Times(times));
    }

    void OpenTheWizard() {
        test::ClickOn(form->btSetupWizard);
        test::ClickOn(form->cbStepAddress->lineEdit());
    }

    void TypeIntoTheWizardsList(const char* number) {
        test::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
        test::TypeToFocus(number);
        test::KeyToFocus(Qt::Key_Return);
    }
};

struct LostIdentity {
    const char* name;
    int selectedBefore;  // the detector whose type code the record holds
    int lost;            // identity replies of 7 lost from its choice on
    std::vector<std::string> atTheLetterChange;
};
void PrintTo(const LostIdentity& c, std::ostream* os) { *os << c.name; }

class LostIdentityThreadTest : public OwnValuesThreadTest, public ::testing::WithParamInterface<LostIdentity> {};

// 7's identity reply is lost as the main list chooses it. Panel 0 then names
// no model, also in another language; the letter change asks 7 who it is
// before it builds its write, and writes 7's own form: never with 3's
// compatibility bit, never the transmitter's bare letter. Without an answer
// nothing is offered or written.
TEST_P(LostIdentityThreadTest, TheLetterChangeIsBuiltForTheDetectorsOwnType) {
    const LostIdentity& c = GetParam();
    EnterMainScreen();
    if (c.selectedBefore == 12) {
        test::TypeKey(form->cbAddress, Qt::Key_Down);
        test::TypeKey(form->cbAddress, Qt::Key_Down);
        ASSERT_EQ(CurrentDevice->TypeCode, kTransmitterTypeCode);
    }
    LoseIdentityRepliesOfSeven(c.lost);
    test::TypeKey(form->cbAddress, c.selectedBefore == 12 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(CurrentDevice->LogicalNumber, 7);
    EXPECT_EQ(form->StatusBar1->panelText(0), QString());
    test::ClickOn(form->sbtLang);
    test::ClickOn(form->sbtDeutsch);
    EXPECT_EQ(form->StatusBar1->panelText(0), QString()) << "after a language change";

    line->Log().Clear();
    int offered = 0;
    dialogs.play = [&offered](QDialog& dialog) {
        ++offered;
        dialog.accept();
    };
    test::ClickOn(form->btLitera);

    EXPECT_EQ(Words(line->Requests()), c.atTheLetterChange);
    if (c.lost == 1) {
        EXPECT_EQ(offered, 1);
        ASSERT_EQ(Writes().size(), 1u);
        EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x2C, 4, 0, 0})) << "7's own setup byte and letter form";
        EXPECT_TRUE(messages.Messages().isEmpty());
    } else {
        EXPECT_EQ(offered, 0);
        EXPECT_EQ(messages.Messages().size(), 1);
    }
    const sim::Detector seven = *line->DetectorAt(7);
    EXPECT_EQ(seven.SetupByte(), 0x2C);
    EXPECT_FALSE(seven.state.compatibilityBit);
}

INSTANTIATE_TEST_SUITE_P(
    Own, LostIdentityThreadTest,
    ::testing::Values(LostIdentity{"AfterACompatibilityModel", 3, 1, {"I7", "W7"}},
                      LostIdentity{"AfterTheTransmitterUnit", 12, 1, {"I7", "W7"}},
                      LostIdentity{"NeverAnswered", 3, 3, {"I7", "I7"}}),
    [](const ::testing::TestParamInfo<LostIdentity>& info) { return std::string(info.param.name); });

// The same in the wizard: 7 picked while its identity reply is lost, then
// three clicks on Next; the switch to the alignment mode is 7's own.
TEST_F(OwnValuesThreadTest, TheWizardsAlignmentWriteIsBuiltForTheChosenDetectorsType) {
    EnterMainScreen();
    OpenTheWizard();
    LoseIdentityRepliesOfSeven(1);
    test::PickListItem(form->cbStepAddress, form->cbStepAddress->findText(ItemTextOf(7)));
    test::ClickOn(form->btNextStep);
    EXPECT_EQ(form->StatusBar1->panelText(0), QString());
    line->Log().Clear();
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);

    ASSERT_EQ(WizardStep, 4);
    EXPECT_EQ(Words(line->Requests()), (std::vector<std::string>{"I7", "W7"}));
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x6C, 4, 0, 0}));
}

// The wizard from the search screen at step 4, then Back to step 1 and another
// detector chosen: the one left goes back to operating mode with its own
// settings before anything goes to the new one. Choosing it again sends
// nothing more than before.
struct LeftInAlignment {
    const char* name;
    bool typed;
    int chosen;
    std::vector<std::string> atTheChoice;
};
void PrintTo(const LeftInAlignment& c, std::ostream* os) { *os << c.name; }

class LeftInAlignmentThreadTest : public OwnValuesThreadTest,
                                  public ::testing::WithParamInterface<LeftInAlignment> {};

TEST_P(LeftInAlignmentThreadTest, TheDetectorLeftIsSwitchedBackToOperatingMode) {
    const LeftInAlignment& c = GetParam();
    test::ClickOn(form->btSetupWizard2);
    for (int click = 0; click < 3; ++click) test::ClickOn(form->btNextStep);
    ASSERT_EQ(WizardStep, 4);
    ASSERT_EQ(line->DetectorAt(3)->state.mode, 1);
    for (int click = 0; click < 3; ++click) test::ClickOn(form->btBack);
    ASSERT_EQ(WizardStep, 1);
    line->Log().Clear();

    test::ClickOn(form->cbStepAddress->lineEdit());
    if (c.typed) {
        TypeIntoTheWizardsList(std::to_string(c.chosen).c_str());
    } else {
        test::PickListItem(form->cbStepAddress, form->cbStepAddress->findText(ItemTextOf(c.chosen)));
    }

    EXPECT_EQ(Words(line->Requests()), c.atTheChoice);
    if (c.chosen != 3) {
        EXPECT_EQ(DataBytesOf(Writes().at(0)), (Bytes{0x17, 0x81, 0, 0})) << "3's own speed, step and letter";
        EXPECT_EQ(line->DetectorAt(3)->state.mode, 0);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Own, LeftInAlignmentThreadTest,
    ::testing::Values(LeftInAlignment{"AnotherPicked", false, 7, {"W3", "I7", "R7.2", "R7.3"}},
                      LeftInAlignment{"AnotherTyped", true, 7, {"W3", "I7", "R7.2", "R7.3"}},
                      LeftInAlignment{"TheSameTyped", true, 3, {"I3", "R3.2", "R3.3"}}),
    [](const ::testing::TestParamInfo<LeftInAlignment>& info) { return std::string(info.param.name); });

// A released slider's step is the one written, though the refresh after an
// earlier write puts the slider back before the timer fires: a gauge click
// then at once a drag to the top on the main screen; on step 5 a drag to the
// top, then Back and Next at once. The later gesture is the threshold kept.
TEST_F(OwnValuesThreadTest, AReleasedSlidersStepIsWrittenWhateverPlacesItAgain) {
    EnterMainScreen();
    RefreshAfterAPoll();
    const int before = CurrentDevice->ThresholdStep;
    const QWidget* slider = form->imSlider;
    const int centre = form->PaintBox1->mapFromGlobal(slider->mapToGlobal(QPoint(0, slider->height() / 2))).y();
    test::ClickOn(form->PaintBox1, QPoint(form->PaintBox1->width() / 2, centre + 30));
    test::PressOn(form->imSlider, QPoint(50, 9));
    test::MoveOn(form->imSlider, QPoint(50, 9 - 500));
    test::ReleaseOn(form->imSlider, QPoint(50, 9 - 500));
    emit form->Timer_TresbyClick->timeout();
    RefreshAfterAPoll();
    emit form->Timer_EditTres->timeout();
    ASSERT_EQ(Writes().size(), 2u);
    EXPECT_EQ(StepOf(Writes()[0]), before + 1);
    EXPECT_EQ(StepOf(Writes()[1]), 0);
    EXPECT_EQ(line->DetectorAt(3)->state.thresholdStep, 0);

    line->Log().Clear();
    OpenTheWizard();
    while (WizardStep < 5) test::ClickOn(form->btNextStep);
    RefreshAfterAPoll();
    test::PressOn(form->imStepSlider, QPoint(50, 9));
    test::MoveOn(form->imStepSlider, QPoint(50, 9 + 500));
    test::ReleaseOn(form->imStepSlider, QPoint(50, 9 + 500));
    test::ClickOn(form->btBack);
    test::ClickOn(form->btNextStep);
    RefreshAfterAPoll();
    emit form->Timer_EditTres->timeout();
    const std::vector<Bytes> written = WrittenBytes();
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written.back(), (Bytes{0x1F, 0x81, 0, 0})) << "step 15, operating mode";
    EXPECT_EQ(line->DetectorAt(3)->SetupByte(), 0x1F);
}

// A speed index with no range of its own (3) shows no speed, never the one of
// the detector chosen before: on the main screen and on the wizard's step 3.
TEST_F(OwnValuesThreadTest, ASpeedWithoutARangeShowsNone) {
    line->Update(7, [](sim::Detector& d) { d.state.speedIndex = 3; });
    EnterMainScreen();
    ASSERT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..4"));
    test::TypeKey(form->cbAddress, Qt::Key_Down);
    ASSERT_EQ(CurrentDevice->LogicalNumber, 7);
    EXPECT_EQ(form->stSpeed->caption(), QString());
    RefreshAfterAPoll();
    EXPECT_EQ(form->stSpeed->caption(), QString());

    test::TypeKey(form->cbAddress, Qt::Key_Up);
    OpenTheWizard();
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);
    ASSERT_EQ(form->stStepSpeed->caption(), QStringLiteral("0.1..4"));
    test::ClickOn(form->btBack);
    test::ClickOn(form->btBack);
    test::ClickOn(form->cbStepAddress->lineEdit());
    TypeIntoTheWizardsList("7");
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);
    ASSERT_EQ(WizardStep, 3);
    EXPECT_EQ(form->stStepSpeed->caption(), QString());
}

}  // namespace
}  // namespace vellora::wizard_test
