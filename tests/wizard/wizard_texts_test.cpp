/*
 * Checks that UpdateWizardTexts redraws the wizard after a language change without moving the
 * wizard's step. It rewrites the step caption and its font size, the Next button's text and the
 * status-bar panels. The fixture's ChangeLanguageTo writes a few German texts into the shared
 * UiTexts table and stores the index. UpdateWizardTexts is then called, or a step move triggers
 * the redraw. The step caption is read back for its text, pixel size and horizontal centring. The
 * caption's size depends on language, step and direction; indexes with no size entry leave the
 * size as it was.
 */
#include "mainwindow/detector_change_fixture.h"

#include "liveview/live_view_state.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"
#include "wizard/wizard_state.h"

namespace vellora::change_test {
namespace {

// The wizard opened from the main screen on a detector at 3 (type 41), in
// English unless a test switches.
class WizardTextsTest : public DetectorChangeTest {
protected:
    void SetUp() override {
        DetectorChangeTest::SetUp();
        // The live-view and wizard state are reset first, so a step or flag left by an earlier
        // test cannot leak into this one.
        ResetLiveViewState();
        ResetWizardState();
        // Marks the fixture's detector as found, as a search would, so opening the wizard has a
        // detector to work on.
        DeviceFound[kNumber] = true;
    }
    // What a language change leaves behind before the text refresh: other
    // texts in the table, the index stored.
    void ChangeLanguageTo(int index) {
        // Only the index is stored here and only the texts the tests read are overwritten; the
        // rest of the table keeps its English texts.
        LanguageIndex = index;
        UiTexts().Set(UiText::txtStep, QStringLiteral("Schritt "));
        UiTexts().Set(UiText::txtStepSpeed, QStringLiteral("Geschwindigkeit"));
        UiTexts().Set(UiText::txtFinish, QStringLiteral("Fertig"));
        UiTexts().Set(UiText::txtFirmware, QStringLiteral("Firmware-Version: "));
        UiTexts().Set(UiText::txtModel41, QStringLiteral("Vellora M50 (de)"));
    }
    void GoToStep(int step) {
        // Opening the wizard lands on step 1, so GoToStep(3) presses Next twice.
        form->btSetupWizardClick();
        while (WizardStep < step) form->btNextStepClick();
    }
    int CaptionPixels() const { return form->lbStep->font().pixelSize(); }
};

TEST_F(WizardTextsTest, ALanguageChangeRendersTheStepShownInTheNewLanguage) {
    GoToStep(3);
    ChangeLanguageTo(2);
    // A size no language uses, so the check below proves that UpdateWizardTexts set the size.
    form->lbStep->setFontPixelSize(40);
    form->UpdateWizardTexts();
    EXPECT_EQ(form->lbStep->caption(), QStringLiteral("Schritt 3: Geschwindigkeit"));
    // Language 2 at step 3 going forward gives 13 points, the same entry as in the size table test
    // below.
    EXPECT_EQ(CaptionPixels(), PointsToPixels(13));
    EXPECT_EQ(form->lbStep->x(), (form->PanelStep->width() - form->lbStep->width()) / 2);
    EXPECT_EQ(WizardStep, 3);
}

TEST_F(WizardTextsTest, AtStepFiveTheButtonFinishesInTheNewLanguage) {
    GoToStep(5);
    ChangeLanguageTo(2);
    // Stands in for the caption the language fill would give, so the check proves that step 5
    // replaces it with the finish text.
    form->btNextStep->setText(QStringLiteral("Weiter"));  // what the language fill gives it
    form->UpdateWizardTexts();
    EXPECT_EQ(form->btNextStep->text(), QStringLiteral("Fertig"));
    form->btNextStepClick();
    EXPECT_EQ(WizardStep, 6);
}

TEST_F(WizardTextsTest, WithTheWizardClosedOnlyTheStatusBarIsRewritten) {
    // Step 0 is a wizard never opened and step 6 one finished; both count as closed.
    for (const std::int16_t step : {0, 6}) {
        WizardStep = step;
        form->lbStep->setCaption(QStringLiteral("as it was"));
        ChangeLanguageTo(2);
        device->FirmwareMajor = 3;
        device->FirmwareMinor = 1;
        NewVersionAvailable = 1;
        form->UpdateWizardTexts();
        EXPECT_EQ(form->lbStep->caption(), QStringLiteral("as it was"));
        EXPECT_EQ(form->StatusBar1->panelText(0), QStringLiteral("Vellora M50 (de)"));
        // Major and minor are joined with a dot after the prefix: 3 and 1 give "Firmware-Version:
        // 3.1".
        EXPECT_EQ(form->StatusBar1->panelText(1), QStringLiteral("Firmware-Version: 3.1"));
        EXPECT_EQ(form->StatusBar1->panelText(3), UiTexts()[UiText::txtLogicNumber] + "3");
        // NewVersionAvailable set to 1 selects the new-version text for panel 4.
        EXPECT_EQ(form->StatusBar1->panelText(4), UiTexts()[UiText::txtNewVersion]);
        EXPECT_EQ(form->StatusBar1->panelText(5), UiTexts()[UiText::txtFirmName]);
    }
}

// Nor another detector's model and firmware: those read before, when the
// selected detector's own could not be read.
TEST_F(WizardTextsTest, ARecordNotYetReadNamesNoModelAndNoFirmware) {
    // Identity and firmware are stored for detector 5 while the selected detector is 3, so neither
    // may be shown.
    device->StoreIdentity(5, 42);
    device->FirmwareMajor = 2;
    device->FirmwareMinor = 4;
    device->FirmwareOf = 5;
    // A stale model name, so an empty panel afterwards proves that the panel was cleared.
    form->StatusBar1->setPanelText(0, QStringLiteral("Vellora M50"));
    form->UpdateWizardTexts();
    EXPECT_EQ(form->StatusBar1->panelText(0), QString());
    EXPECT_EQ(form->StatusBar1->panelText(1), QStringLiteral("Firmware: -"));
    EXPECT_EQ(form->StatusBar1->panelText(4), UiTexts()[UiText::txtLatestVersion]);
}

// The alignment view opened from the main screen also counts as step 4.
TEST_F(WizardTextsTest, TheAlignmentViewIsRenderedAsStepFour) {
    // Opens the alignment view directly, without going through steps 1 to 3.
    form->btARUClick();
    form->UpdateWizardTexts();
    EXPECT_EQ(form->lbStep->caption(), QStringLiteral("Step 4: Adjustment of the sensor."));
    EXPECT_EQ(form->lbHint->caption(), UiTexts()[UiText::txtHintAlignment] + UiTexts()[UiText::txtBackOrNext]);
}

// Some languages size the caption differently coming back than going on.
TEST_F(WizardTextsTest, TheCaptionsSizeDependsOnLanguageAndDirection) {
    struct Case {
        int language;
        int step;
        int pointsForward;
        int pointsBack;
    };
    // Language 2 at step 3 shrinks from 13 to 12 points coming back, language 3 at step 2 grows
    // from 15 to 18, and language 0 keeps 16 both ways.
    const Case cases[] = {{2, 3, 13, 12}, {3, 2, 15, 18}, {0, 3, 16, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " step " + std::to_string(c.step));
        LanguageIndex = c.language;
        GoToStep(c.step);
        EXPECT_EQ(CaptionPixels(), PointsToPixels(c.pointsForward));
        form->btNextStepClick();
        // Next then Back returns to the same step, so only the direction differs between the two
        // checks.
        form->btBackClick();
        EXPECT_EQ(CaptionPixels(), PointsToPixels(c.pointsBack));
        EXPECT_EQ(form->lbHint->font().pixelSize(), PointsToPixels(12));
    }
}

TEST_F(WizardTextsTest, IndexesWithoutSizesKeepTheCaptionsSize) {
    for (const int index : {5, 7, 12}) {
        LanguageIndex = index;
        // 31 px is set before each pass, so a size left unchanged reads back as 31.
        form->lbStep->setFontPixelSize(31);
        GoToStep(3);
        form->btBackClick();
        form->UpdateWizardTexts();
        EXPECT_EQ(CaptionPixels(), 31) << index;
        EXPECT_EQ(form->lbHint->font().pixelSize(), PointsToPixels(12)) << index;
    }
}

}  // namespace
}  // namespace vellora::change_test
