#include "wizard_fixture.h"

#include "link/frames.h"
#include "link/line_lock.h"
#include "support/list_choice.h"
#include "support/mouse_input.h"
#include "wizard/wizard_steps.h"

#include <QRadioButton>

// A new detector answers at 0, the factory number, beside a configured one.
// The wizard's number setting is about the new one, whichever detector the
// main screen had selected, and the detectors known on the line follow every
// number change, so that the number setting is offered only while a detector
// answers at 0.

namespace vellora::wizard_test {
namespace {

using startup_test::Words;

// The detector's own values, which the wizard must leave alone on another one.
struct Settings {
    int letter, speedIndex, thresholdStep, mode;
    bool operator==(const Settings&) const = default;
};

Settings SettingsOf(const sim::Detector& detector) {
    return {detector.state.letter, detector.state.speedIndex, detector.state.thresholdStep, detector.state.mode};
}

// Detectors at 0 (type 41) and 5 (type 42), found by the automatic search;
// the user has picked 5 in the main screen's list.
class NewDetectorThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{0, 41}, {5, 42}});
        EnterMainScreen();
        form->show();
        test::PickListItem(form->cbAddress, 1);
        ASSERT_EQ(CurrentDevice->LogicalNumber, 5);
        ASSERT_EQ(CurrentDevice->TypeCode, 42);
        line->Log().Clear();
    }

    // The flags of the detectors known and both number lists agree.
    void ExpectListsHoldTheFoundNumbers() const {
        EXPECT_EQ(ListedNumbers(*form->cbAddress), FoundNumbers());
        EXPECT_EQ(ListedNumbers(*form->cbStepAddress), FoundNumbers());
    }
};

TEST_F(NewDetectorThreadTest, TheNumberSettingRenumbersTheDetectorAtZeroAndTheLaterStepsConfigureIt) {
    const Settings fiveBefore = SettingsOf(*line->DetectorAt(5));

    // Entering the number setting selects detector 0, as picking it in the list does.
    test::ClickOn(form->btSetupWizard);
    EXPECT_EQ(ShownPages(), QStringList{"PanelNumberChange"});
    EXPECT_EQ(Words(line->Requests()), (std::vector<std::string>{"I0", "R0.2", "R0.3"}));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 0);
    EXPECT_EQ(CurrentDevice->TypeCode, 41);
    EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(0));
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("0"));
    EXPECT_EQ(form->StatusBar1->panelText(0), UiTexts()[UiText::txtModel41]);
    EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 0"));

    line->Log().Clear();
    ChooseNumber(12);
    test::ClickOn(form->btStepChangeAddr);
    ASSERT_EQ(line->Requests().size(), 1u);
    const std::vector<std::uint8_t> sent = line->Requests()[0].request.bytes;
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ((std::vector<std::uint8_t>(sent.begin(), sent.end() - 1)),
              (std::vector<std::uint8_t>{0, 0x00, 0, 12, 0, 0, 0}))
        << "the set-number frame goes to 0";
    EXPECT_FALSE(line->DetectorAt(0).has_value());
    ASSERT_TRUE(line->DetectorAt(12).has_value());
    EXPECT_EQ(line->DetectorAt(12)->typeCode, 41);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 12);
    EXPECT_EQ(FoundNumbers(), (std::vector<int>{5, 12}));
    ExpectListsHoldTheFoundNumbers();

    // Steps 2 to 5 write to the detector now at 12.
    line->Log().Clear();
    test::ClickOn(form->btNextStep);
    dialogs.play = [](QDialog& dialog) { dialog.findChild<QRadioButton*>("rb6")->click(); dialog.accept(); };
    test::ClickOn(form->btStepLetter);
    test::ClickOn(form->btNextStep);
    dialogs.play = [](QDialog& dialog) { dialog.findChild<QRadioButton*>("rb3")->click(); dialog.accept(); };
    test::ClickOn(form->btStepSpeed);
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);
    ASSERT_EQ(WizardStep, kWizardFinished);
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 4u) << "letter, speed, alignment mode, operating mode";
    for (const auto& write : writes) EXPECT_EQ(write.request.Number(), 12);
    EXPECT_EQ(line->DetectorAt(12)->state.letter, 5);
    EXPECT_EQ(line->DetectorAt(12)->state.speedIndex, 2);
    EXPECT_EQ(SettingsOf(*line->DetectorAt(5)), fiveBefore) << "detector 5 is untouched";

    // No detector answers at 0 any more: the next wizard offers the choice.
    line->Log().Clear();
    test::ClickOn(form->btSetupWizard);
    EXPECT_TRUE(line->Requests().empty());
    EXPECT_EQ(ShownPages(), QStringList{"PanelAddress"});
    EXPECT_EQ(form->lbStep->caption(), QStringLiteral("Step 1: Detector Selection"));
    EXPECT_EQ(form->lbStepAddress2->caption(), QString::fromUtf8("Quantity of sensors in the line.\u00A0-\u00A02"));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 12);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The number setting needs a detector that answers at 0. One that answers
// none of the selection's reads is not selected: the detector selected
// before is read again, and step 1 is the choice among the detectors.
TEST_F(NewDetectorThreadTest, ADetectorAtZeroThatDoesNotAnswerLeavesTheChoiceOfDetector) {
    const struct {
        const char* what;
        sim::Fault fault;
        bool numberSetting;
        std::vector<std::string> reads;
    } cases[] = {
        {"no read answered", sim::Fault::BadCrc(), false, {"I0", "R0.2", "R0.3", "I5", "R5.2", "R5.3"}},
        {"the block reads answered", sim::Fault::BadCrc().OnlyFor(frame::kIdentify), true, {"I0", "R0.2", "R0.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(CurrentDevice->LogicalNumber, 5);
        line->ClearFaults();
        line->InjectFault(0, c.fault);
        line->Log().Clear();

        form->btSetupWizardClick();

        EXPECT_EQ(Words(line->Requests()), c.reads);
        EXPECT_EQ(ShownPages(), c.numberSetting ? QStringList{"PanelNumberChange"} : QStringList{"PanelAddress"});
        const int selected = c.numberSetting ? 0 : 5;
        EXPECT_EQ(CurrentDevice->LogicalNumber, selected);
        EXPECT_EQ(form->stAddr->caption(), QString::number(selected));
        EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(selected));
        EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number %1").arg(selected));
        EXPECT_EQ(FoundNumbers(), (std::vector<int>{0, 5}));
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
}

// A number change on the main screen moves the detector's flag: the wizard
// still finds the new detector at 0 beside the one renumbered.
TEST_F(NewDetectorThreadTest, AMainScreenNumberChangeMovesTheDetectorsFlag) {
    ChooseNumber(7);
    test::ClickOn(form->btChangeAddr);
    EXPECT_EQ(Words(line->Requests()), std::vector<std::string>{"P5"});
    EXPECT_EQ(FoundNumbers(), (std::vector<int>{0, 7}));
    ExpectListsHoldTheFoundNumbers();

    line->Log().Clear();
    test::ClickOn(form->btSetupWizard);
    EXPECT_EQ(ShownPages(), QStringList{"PanelNumberChange"});
    EXPECT_EQ(Words(line->Requests()), (std::vector<std::string>{"I0", "R0.2", "R0.3"}));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 0);
}

// The new detector given a number on the main screen is new no more; a
// change to 0 there, with its re-switch of the line, makes the renumbered
// detector the one the next wizard gives a number.
TEST_F(NewDetectorThreadTest, AMainScreenChangeToZeroMakesItTheNewDetector) {
    test::PickListItem(form->cbAddress, 0);
    ChooseNumber(9);
    test::ClickOn(form->btChangeAddr);
    ASSERT_EQ(FoundNumbers(), (std::vector<int>{5, 9}));

    test::PickListItem(form->cbAddress, static_cast<int>(form->cbAddress->findText(ItemTextOf(5))));
    ASSERT_EQ(CurrentDevice->LogicalNumber, 5);
    // Nobody listens at 1200 baud; noise ends the wait for the broadcast's reply.
    line->InjectFault(frame::kBroadcastNumber, sim::Fault::Garbage());
    line->Log().Clear();
    ChooseNumber(0);
    test::ClickOn(form->btChangeAddr);
    EXPECT_EQ(Words(line->Requests()), (std::vector<std::string>{"P5", "B"}));
    EXPECT_EQ(line->DetectorAt(0)->typeCode, 42);
    EXPECT_EQ(FoundNumbers(), (std::vector<int>{0, 9}));
    ExpectListsHoldTheFoundNumbers();

    line->Log().Clear();
    form->btSetupWizardClick();
    EXPECT_EQ(ShownPages(), QStringList{"PanelNumberChange"});
    EXPECT_TRUE(line->Requests().empty()) << "detector 0 is the selected one already";
    EXPECT_EQ(CurrentDevice->LogicalNumber, 0);
}

}  // namespace
}  // namespace vellora::wizard_test
