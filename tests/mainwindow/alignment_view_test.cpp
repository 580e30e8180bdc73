/*
 * Tests the main form's alignment view against a simulated line with one detector of type 42.
 * Pressing the alignment button writes one mode change to the detector, sets wizard step 4 and
 * shows the setup panels. The end button writes a second change, sets step 0 and shows the main
 * screen again. The mode the program records is the one the detector's reply confirms, and the
 * view changes whether or not the detector answers.
 */
#include "detector_change_fixture.h"
#include "liveview/live_view_state.h"
#include "liveview/view_colour.h"
#include "platform/widgets/control.h"
#include "platform/widgets/label.h"
#include "wizard/wizard_state.h"

#include <gtest/gtest.h>

namespace vellora::change_test {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

class AlignmentViewTest : public DetectorChangeTest {
protected:
    // Speed 1, threshold step 7, letter 2 on a detector of type 42.
    void SetUp() override {
        SetUpLine(42);
        // Letter 2 is set on both the program's device record and the simulated detector, so the
        // two start out agreeing.
        device->Letter = 2;
        line.Update(kNumber, [](sim::Detector& d) { d.state.letter = 2; });
    }

    // This checks each control's own visibility flag and names the control when the check fails.
    void ExpectVisible(std::initializer_list<QWidget*> controls, bool visible) {
        for (QWidget* control : controls) {
            EXPECT_EQ(IsVisibleFlag(control), visible) << control->objectName().toStdString();
        }
    }
};

TEST_F(AlignmentViewTest, AlignmentButtonShowsTheViewAndSwitchesTheDetector) {
    form->btARUClick();

    ASSERT_EQ(Writes().size(), 1u);
    // At this point there is exactly one write, and it carries these four data bytes.
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x57, 2, 0, 0}));
    EXPECT_EQ(device->Mode, 1);
    EXPECT_EQ(line.DetectorAt(kNumber)->state.mode, 1);
    EXPECT_EQ(WizardStep, 4);
    EXPECT_TRUE(AlignmentViewShown);

    ExpectVisible({form->sPanel1, form->sPanel4, form->PanelStep, form->PanelSetup, form->PanelUst,
                   form->btEndSetting},
                  true);
    ExpectVisible({form->sPanel3, form->sPanel2, form->sPanel5, form->btBack, form->btNextStep, form->btExit}, false);
    // The status shows green, and the step title and hint are the alignment texts.
    EXPECT_EQ(form->shStatus->brushColor(), ToQColor(ViewColour::Green));
    EXPECT_EQ(form->lbStep->caption(), UiTexts()[UiText::txtStepAlignment]);
    EXPECT_EQ(form->lbHint->caption(), UiTexts()[UiText::txtHintAlignment] + UiTexts()[UiText::txtClickNext]);
}

TEST_F(AlignmentViewTest, EndButtonReturnsToTheMainScreenInOperatingMode) {
    form->btARUClick();
    form->btEndSettingClick();

    ASSERT_EQ(Writes().size(), 2u);
    // The second write differs from the first only in its first byte.
    EXPECT_EQ(DataBytesOf(Writes()[1]), (Bytes{0x17, 2, 0, 0}));
    EXPECT_EQ(device->Mode, 0);
    EXPECT_EQ(WizardStep, 0);
    ExpectVisible({form->sPanel1, form->sPanel3, form->sPanel4, form->sPanel5, form->sPanel2}, true);
    ExpectVisible({form->btEndSetting, form->PanelSetup, form->PanelStep, form->PanelUst, form->sPanel9,
                   form->sPanel10, form->lbSearch, form->sPanel17},
                  false);
}

TEST_F(AlignmentViewTest, TheViewChangesEvenWhenTheDetectorDoesNotAnswer) {
    // Every reply fails its CRC, so the mode stays 0 while the view still switches and one error
    // message appears.
    line.InjectFault(kNumber, sim::Fault::BadCrc());
    form->btARUClick();
    EXPECT_TRUE(IsVisibleFlag(form->PanelUst));
    EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")});
    EXPECT_EQ(WizardStep, 4);
    EXPECT_EQ(device->Mode, 0);
}

TEST_F(AlignmentViewTest, TheModeIsTheOneTheDetectorEchoes) {
    // One garbled reply echoes the operating-mode command instead, so the recorded mode stays 0
    // and no message is shown.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x17, 2)).Times(1));
    form->btARUClick();
    EXPECT_EQ(device->Mode, 0) << "an echo of the old mode changes nothing";
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(WizardStep, 4);
}

}  // namespace
}  // namespace vellora::change_test
