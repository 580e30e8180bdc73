#include "mainwindow/startup_fixture.h"

#include "link/frames.h"
#include "link/state_block.h"
#include "liveview/speed_range_text.h"
#include "platform/widgets/control.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"
#include "wizard/wizard_state.h"

#include <ostream>

namespace vellora::startup_test {
namespace {

// Two detectors on a line already at 19200 baud, found by a search: the
// selection and reading on their own.
class SelectionTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        for (auto [number, typeCode] : {std::pair{3, 42}, std::pair{7, 44}}) {
            sim::Detector detector(number, static_cast<std::uint8_t>(typeCode));
            detector.baud = 19200;
            detector.info = {3, 1, 0};
            detector.state.letter = 2;
            detector.state.supplyStatus = 2;
            detector.state.signalValue = 77;
            line.AddDetector(detector);
        }
        StartForAutomaticSearch();
        form->TimerSearch->setEnabled(false);
        PortParams = sim::PortParamsFor(line, kBaudIndex19200, 300);
        LinePort.ApplyPortParams(PortParams);
        ASSERT_EQ(LinePort.OpenPort(), 0);
        SearchSucceeded = true;
        form->cbAddress->addItem(QStringLiteral("  3"));
        form->cbAddress->addItem(QStringLiteral("  7"));
        form->StatusBar1->setPanelText(0, QStringLiteral("earlier model"));
        CurrentDevice->TypeCode = 99;
    }

    // The user picks an item of the list.
    void Pick(int index) {
        form->cbAddress->setCurrentIndex(index);
        emit form->cbAddress->activated(index);
    }

    sim::SimLine& line = dir.AddLine(2);
};

TEST_F(SelectionTest, PickingADetectorReadsItsIdentityFirmwareAndState) {
    Pick(1);

    EXPECT_EQ(Words(line.Requests()), std::vector<std::string>({"I7", "R7.2", "R7.3"}));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 7);
    EXPECT_EQ(CurrentDevice->TypeCode, 44);
    EXPECT_EQ(form->StatusBar1->panelText(0), UiTexts()[UiText::txtModel44]);
    EXPECT_EQ(form->StatusBar1->panelText(1), UiTexts()[UiText::txtFirmware] + "3.1");
    EXPECT_EQ(form->StatusBar1->panelText(2), QStringLiteral("COM 2"));
    EXPECT_EQ(form->StatusBar1->panelText(3), UiTexts()[UiText::txtLogicNumber] + "7");
    EXPECT_EQ(CurrentDevice->SupplyStatus, 2);
    EXPECT_EQ(CurrentDevice->SignalValue, 77);
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("3"));
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("7"));
    EXPECT_FALSE(SliderDrawn);
    EXPECT_EQ(clock.pauses, std::vector<std::int64_t>{100});
}

TEST_F(SelectionTest, PickingADetectorShowsItsOwnSpeedAndLetter) {
    // Detector 3 crosses at up to 10 m/s and is shown; 7 at up to 1 m/s, on letter 6.
    line.Update(3, [](sim::Detector& d) { d.state.speedIndex = 0; });
    line.Update(7, [](sim::Detector& d) {
        d.state.speedIndex = 2;
        d.state.letter = 5;
    });
    struct Case {
        const char* what;
        bool stateReadFails;
    } cases[] = {{"from the selection's own reading", false},
                 {"from the first poll when that reading failed", true}};
    for (const Case& c : cases) {
        Pick(0);
        form->RefreshView();
        ASSERT_EQ(form->stSpeed->caption(), SpeedRangeText(0)) << c.what;
        if (c.stateReadFails) line.InjectFault(7, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock));

        Pick(1);
        if (c.stateReadFails) {
            EXPECT_EQ(CurrentDevice->SpeedIndex, 0) << "the record still holds detector 3's speed";
            EXPECT_EQ(form->stSpeed->caption(), QString()) << "none of it is shown";
            EXPECT_EQ(form->stLetter->caption(), QString());
            line.ClearFaults();
            // A poll of 7 stores its reading, then the view refreshes.
            std::uint8_t out[6] = {};
            ASSERT_EQ(CurrentDevice->ReadBlock(7, frame::kStateBlock, frame::kNormalReading, out), 0);
            StoreStateReading(*CurrentDevice, 7, DecodeStateBlock(out));
        }
        form->RefreshView();
        EXPECT_EQ(form->stSpeed->caption(), SpeedRangeText(2)) << c.what;
        EXPECT_EQ(form->stLetter->caption(), QStringLiteral("6")) << c.what;
    }
}

TEST_F(SelectionTest, ASelectionMadeByCodeReadsNothing) {
    form->cbAddress->setCurrentIndex(1);
    EXPECT_TRUE(line.Requests().empty());
    EXPECT_EQ(CurrentDevice->LogicalNumber, 1);
}

TEST_F(SelectionTest, BeforeAnySearchSucceededOnlyTheNumberChanges) {
    SearchSucceeded = false;
    Pick(1);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 7);
    EXPECT_TRUE(line.Requests().empty());
}

struct ReadFailureCase {
    const char* what;
    sim::Fault fault;
    QString model;     // status-bar panel 0 afterwards
    QString firmware;  // after txtFirmware
    std::vector<std::int64_t> pauses;
    QString letter;    // stLetter: the detector's own letter, none before a reading of it
};
void PrintTo(const ReadFailureCase& c, std::ostream* os) { *os << c.what; }

class ReadFailures : public SelectionTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailures, EachReadFailsOnItsOwn) {
    const ReadFailureCase& c = GetParam();
    line.InjectFault(7, c.fault);
    CurrentDevice->FirmwareMajor = 1;
    CurrentDevice->FirmwareMinor = 9;
    CurrentDevice->Letter = 5;

    Pick(1);

    EXPECT_EQ(form->StatusBar1->panelText(0), c.model == "44" ? UiTexts()[UiText::txtModel44] : c.model);
    EXPECT_EQ(form->StatusBar1->panelText(1), UiTexts()[UiText::txtFirmware] + c.firmware);
    EXPECT_EQ(clock.pauses, c.pauses);
    EXPECT_EQ(form->stLetter->caption(), c.letter);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ReadFailures,
    ::testing::Values(
        // No model rather than the one of the detector selected before.
        ReadFailureCase{"IdentityNamesNoModelAndDoesNotPause", sim::Fault::BadCrc().OnlyFor(frame::kIdentify), "",
                        "3.1", {}, "3"},
        ReadFailureCase{"InfoBlockShowsADash", sim::Fault::BadCrc().OnlyFor(frame::kReadBlock).Times(1), "44", "-",
                        {100}, "3"},
        ReadFailureCase{"BothBlocksKeepTheRecord", sim::Fault::BadCrc().OnlyFor(frame::kReadBlock), "44", "-",
                        {100}, ""}),
    [](const ::testing::TestParamInfo<ReadFailureCase>& info) { return std::string(info.param.what); });

TEST_F(SelectionTest, NextGoesFromTheSearchScreenToTheMainScreen) {
    form->btNext2->setEnabled(true);
    form->btNext2->click();

    for (QWidget* shown : {form->sPanel1, form->sPanel2, form->sPanel3, form->sPanel4, form->sPanel5}) {
        EXPECT_TRUE(IsVisibleFlag(shown)) << shown->objectName().toStdString();
    }
    for (QWidget* hidden : {static_cast<QWidget*>(form->sPanel9), static_cast<QWidget*>(form->sPanel10),
                            static_cast<QWidget*>(form->sPanel17), static_cast<QWidget*>(form->lbSearch),
                            static_cast<QWidget*>(form->btNext2), static_cast<QWidget*>(form->btStopSearch),
                            static_cast<QWidget*>(form->btReSearch), static_cast<QWidget*>(form->btSetupWizard2)}) {
        EXPECT_FALSE(IsVisibleFlag(hidden)) << hidden->objectName().toStdString();
    }
    EXPECT_TRUE(MainScreenEntered);
}

// The slider tells the detector's step on its gauge wherever the layout
// puts the gauge: when the window is maximized on the search screen (where
// the hidden status line keeps the gauge in place until the main screen shows
// it), when Next then shows the main screen, and when the window is restored,
// with no poll in between to place it again.
TEST_F(SelectionTest, TheSliderFollowsItsGaugeWithoutWaitingForAPoll) {
    line.Update(7, [](sim::Detector& d) { d.state.thresholdStep = 6; });
    form->show();
    Pick(1);
    form->RefreshView();
    const auto sliderBelowGaugeTop = [this] { return form->imSlider->y() - form->cZone1->y(); };
    ASSERT_EQ(sliderBelowGaugeTop(), 6 * 22 + 13);

    form->showMaximized();
    ASSERT_TRUE(WaitUntil([] { return WindowMaximized; }));
    EXPECT_EQ(sliderBelowGaugeTop(), 6 * 22 + 13) << "maximized on the search screen";

    const int gaugeTopBefore = form->cZone1->y();
    form->btNext2->setEnabled(true);
    test::ClickOn(form->btNext2);
    ASSERT_TRUE(MainScreenEntered);
    ASSERT_NE(form->cZone1->y(), gaugeTopBefore) << "the main screen moves the gauge";
    EXPECT_EQ(sliderBelowGaugeTop(), 6 * 22 + 13) << "on the main screen";

    form->showNormal();
    ASSERT_TRUE(WaitUntil([] { return !WindowMaximized; }));
    EXPECT_EQ(sliderBelowGaugeTop(), 6 * 22 + 13) << "restored";
}

// Likewise the wizard's slider when the wizard is entered from a search screen
// of a maximized window: the wizard screen's status line moves its gauge, and
// its last step shows the slider where the step puts it.
TEST_F(SelectionTest, TheWizardsSliderFollowsItsGaugeWithoutWaitingForAPoll) {
    line.Update(7, [](sim::Detector& d) { d.state.thresholdStep = 6; });
    form->show();
    Pick(1);
    form->RefreshView();
    form->showMaximized();
    ASSERT_TRUE(WaitUntil([] { return WindowMaximized; }));
    const int gaugeTopBefore = form->cStepZone1->y();

    form->btSetupWizard2->setEnabled(true);
    test::ClickOn(form->btSetupWizard2);
    ASSERT_EQ(WizardStep, 1);
    ASSERT_NE(form->cStepZone1->y(), gaugeTopBefore) << "the wizard screen moves the gauge";
    EXPECT_EQ(form->imStepSlider->y() - form->cStepZone1->y(), 6 * 22 + 13);
}

}  // namespace
}  // namespace vellora::startup_test
