#include "mainwindow/detector_change_fixture.h"

#include "liveview/live_view_state.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/threshold_gesture.h"
#include "mainwindow/threshold_setting.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/label.h"
#include "support/mouse_input.h"
#include "wizard/wizard_state.h"

#include <QRadioButton>

namespace vellora::change_test {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

// The letter, speed and threshold editors of steps 2, 3 and 5, on a detector
// at 3 holding letter 2 (stored 1), speed index 1 and threshold step 7.
class WizardValueEditorTest : public DetectorChangeTest {
protected:
    void SetUp() override {
        DetectorChangeTest::SetUp();
        ResetLiveViewState();
        ResetWizardState();
    }
    // The page on a window on screen, so that the user's clicks reach it.
    void ShowPage(QWidget* page) {
        form->show();
        form->PanelSetup->show();
        page->show();
    }
    void Choose(const char* radioButton) {
        dialogs.play = [radioButton](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QLatin1String(radioButton))->click();
            dialog.accept();
        };
    }
};

TEST_F(WizardValueEditorTest, TheLetterIsWrittenInTheFormOfTheDetectorsType) {
    struct Case {
        std::uint8_t typeCode;
        const char* button;
        Bytes sent;
        const char* shown;
    };
    const Case cases[] = {
        {17, "rb3", {23, 130, 0, 0}, "3"},
        {41, "rb5", {23, 4, 0, 0}, "5"},
        // No transmitter form here: the whole state block, its letter bits alone.
        {32, "rb3", {23, 2, 0, 0}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typeCode));
        SetUpLine(c.typeCode);
        line.Log().Clear();
        ShowPage(form->PanelLetter);
        LetterDrawn = true;
        QString title;
        dialogs.play = [&](QDialog& dialog) {
            title = dialog.windowTitle();
            dialog.findChild<QRadioButton*>(QLatin1String(c.button))->click();
            dialog.accept();
        };
        form->lbLetter->setCaption(QStringLiteral("Letter"));
        test::ClickOn(form->btStepLetter);
        ASSERT_EQ(Writes().size(), 1u);
        EXPECT_EQ(DataBytesOf(Writes()[0]), c.sent);
        EXPECT_EQ(form->stStepLetter->caption(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(LetterDrawn) << "the main screen's letter follows at the next refresh";
        EXPECT_EQ(title, QStringLiteral("Letter"));
    }
}

TEST_F(WizardValueEditorTest, TheSpeedIsWrittenAndShownAsTheDetectorEchoesIt) {
    ShowPage(form->PanelSpeed);
    SpeedDrawn = true;
    dialogs.play = [&](QDialog& dialog) {
        static_cast<TfrmNewSpeed&>(dialog).rb[2]->click();
        dialog.accept();
    };
    test::ClickOn(form->btStepSpeed);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{39, 1, 0, 0}));
    EXPECT_EQ(device->SpeedIndex, 2);
    EXPECT_EQ(form->stStepSpeed->caption(), QStringLiteral("0.1..1"));
    EXPECT_FALSE(SpeedDrawn);

    // A detector that echoes another setup byte has not taken it.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x27, 1)).Times(1));
    Choose("rb1");
    test::ClickOn(form->btStepSpeed);
    EXPECT_EQ(device->SpeedIndex, 2);
    EXPECT_EQ(form->stStepSpeed->caption(), QStringLiteral("0.1..1"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The wizard opens the number and speed dialogs as the main screen does: the
// number dialog's label centred for its caption, the speed choices with the
// unit of the language in use and the title in one line.
TEST_F(WizardValueEditorTest, ItsDialogsLookAsTheMainScreens) {
    ApplyLanguage(*form, 0);
    form->show();
    for (QWidget* page : {form->sPanel2, form->PanelSetup, form->PanelNumberChange, form->PanelSpeed}) page->show();
    for (PushButton* opener : {form->btChangeAddr, form->btStepChangeAddr}) {
        SCOPED_TRACE(opener->objectName().toStdString());
        QString label;
        int left = -1;
        int centred = -2;
        dialogs.play = [&](QDialog& dialog) {
            auto& number = static_cast<TfrmNewAddr&>(dialog);
            label = number.lbNewAddr->caption();
            left = number.lbNewAddr->x();
            centred = (number.width() - number.lbNewAddr->width()) / 2;
            number.btOK->click();
        };
        test::ClickOn(opener);
        EXPECT_EQ(label, UiTexts()[UiText::txtSelectNumber]);
        EXPECT_EQ(left, centred);
    }
    for (PushButton* opener : {form->btSpeed, form->btStepSpeed}) {
        SCOPED_TRACE(opener->objectName().toStdString());
        QStringList choices;
        QString title;
        dialogs.play = [&choices, &title](QDialog& dialog) {
            auto& speed = static_cast<TfrmNewSpeed&>(dialog);
            for (QRadioButton* button : speed.rb) choices << button->text();
            title = speed.windowTitle();
            speed.btOK->click();
        };
        test::ClickOn(opener);
        EXPECT_EQ(choices, (QStringList{"0.1 - 10 m/s", "0.1 - 4 m/s", "0.1 - 1 m/s"}));
        // Titled by the two-line caption "Crossing\r\nspeed", in one line.
        EXPECT_EQ(title, QStringLiteral("Crossing speed"));
    }
    EXPECT_EQ(dialogs.shown, 4);
}

TEST_F(WizardValueEditorTest, AFailedLetterWriteSaysSoAndChangesNothing) {
    line.InjectFault(kNumber, sim::Fault::BadCrc());
    form->stStepLetter->setCaption(QStringLiteral("2"));
    Choose("rb6");
    form->btStepLetterClick();
    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")});
    EXPECT_EQ(device->Letter, 1);
    EXPECT_EQ(form->stStepLetter->caption(), QStringLiteral("2"));
}

// The step-5 slider dragged and dropped by the pointer: the drop's place
// gives the step, written by the main screen's drag timer.
TEST_F(WizardValueEditorTest, TheWizardsSliderIsDraggedAndDroppedByThePointer) {
    ShowPage(form->cStepZone1);
    form->imStepSlider->show();
    const int gaugeTop = form->cStepZone1->y();
    SetTop(form->imStepSlider, gaugeTop + 100);
    test::PressOn(form->imStepSlider, QPoint(50, 9));
    test::MoveOn(form->imStepSlider, QPoint(50, 9 - 57));
    EXPECT_EQ(form->imStepSlider->y(), gaugeTop + 43);
    test::ReleaseOn(form->imStepSlider, QPoint(50, 9));
    EXPECT_TRUE(form->Timer_EditTres->isRunning());
    EXPECT_FALSE(StepSliderDragging);

    emit form->Timer_EditTres->timeout();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0])[0] & 15, 1);
    EXPECT_EQ(device->ThresholdStep, 1);
}

// Held on the gauge while dragged, a slider pulled far above it rests on its
// top edge: step 0.
TEST_F(WizardValueEditorTest, ASliderPulledAboveTheGaugeWritesStepZero) {
    const int gaugeTop = form->cStepZone1->y();
    form->imStepSliderMouseDown({form->imStepSlider, Qt::LeftButton, {}, 5, 9});
    form->imStepSliderMouseMove({form->imStepSlider, Qt::LeftButton, {}, 5, 9 - 500});
    form->imStepSliderMouseUp({form->imStepSlider, Qt::LeftButton, {}, 5, 9 - 500});
    EXPECT_EQ(form->imStepSlider->y(), gaugeTop);
    emit form->Timer_EditTres->timeout();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0])[0] & 15, 0);
}

// A drag begun on a scale mark moves the main screen's slider, and the step
// is read from there; the wizard's slider waits for the refresh.
TEST_F(WizardValueEditorTest, ADragFromAScaleMarkMovesTheMainSlider) {
    const int stepSliderTop = form->imStepSlider->y();
    const int mainSliderTop = form->imSlider->y();
    form->imSliderMouseDown({form->imStepScale3, Qt::LeftButton, {}, 3, 10});
    form->imSliderMouseMove({form->imStepScale3, Qt::LeftButton, {}, 3, 54});
    form->imSliderMouseUp({form->imStepScale3, Qt::LeftButton, {}, 3, 54});
    EXPECT_EQ(form->imStepSlider->y(), stepSliderTop);
    EXPECT_EQ(form->imSlider->y(), mainSliderTop + 44);
    emit form->Timer_EditTres->timeout();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0])[0] & 15, ThresholdStepAtSliderTop(form->imSlider->y(), form->cZone1->y()));
}

TEST_F(WizardValueEditorTest, AClickOnTheWizardsGaugeMovesTheThresholdOneStep) {
    ShowPage(form->cStepZone1);
    form->StepPaintBox1->show();
    form->imStepSlider->show();
    const int centre = form->imStepSlider->y() + form->imStepSlider->height() / 2 - form->StepPaintBox1->y();
    struct Case {
        int step;
        int belowCentre;
        std::optional<int> written;
    };
    const Case cases[] = {{7, 30, 8}, {7, 0, 6}, {15, 30, std::nullopt}, {0, -30, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.belowCentre));
        device->ThresholdStep = static_cast<std::uint8_t>(c.step);
        line.Update(kNumber, [&](sim::Detector& d) { d.state.thresholdStep = static_cast<std::uint8_t>(c.step); });
        line.Log().Clear();
        form->Timer_TresbyClick->setEnabled(false);
        test::ClickOn(form->StepPaintBox1, QPoint(50, centre + c.belowCentre));
        EXPECT_EQ(form->Timer_TresbyClick->isRunning(), c.written.has_value());
        if (!c.written) continue;
        emit form->Timer_TresbyClick->timeout();
        ASSERT_EQ(Writes().size(), 1u);
        EXPECT_EQ(DataBytesOf(Writes()[0])[0] & 15, *c.written);
        EXPECT_EQ(device->ThresholdStep, *c.written);
    }
}

}  // namespace
}  // namespace vellora::change_test
