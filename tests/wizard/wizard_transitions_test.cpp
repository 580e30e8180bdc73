#include "wizard_fixture.h"

#include "link/frames.h"
#include "mainwindow/threshold_setting.h"
#include "platform/message_sink.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"

#include <QRadioButton>

#include <functional>
#include <optional>

namespace vellora::wizard_test {
namespace {

constexpr int kNumber = 4;
constexpr Bytes kOperatingBlock = {0x17, 1, 0, 0};  // speed 1, threshold 7, letter 2
constexpr Bytes kAlignmentBlock = {0x57, 1, 0, 0};

enum class Press { Next, Back };

struct Move {
    Press press;
    int step;  // WizardStep afterwards
    QStringList pages;
    const char* caption;
    std::optional<Bytes> written;  // the one block the move writes, if any
};

// Every step forwards and back again, entered from the search screen with one
// detector; each move's page, caption and frames.
TEST_F(WizardThreadTest, EachStepShowsItsPageAndWritesOnlyTheModeItNeeds) {
    FindDetectors({{kNumber}});
    form->btSetupWizard3Click();
    ASSERT_EQ(WrittenBytes(), std::vector<Bytes>{kOperatingBlock});

    const Move moves[] = {
        {Press::Next, 2, {"PanelLetter"}, "Step 2: Setting the receiver's letter", std::nullopt},
        {Press::Next, 3, {"PanelSpeed"}, "Step 3: Setting of the crossing speed", std::nullopt},
        {Press::Next, 4, {"PanelUst"}, "Step 4: Adjustment of the sensor.", kAlignmentBlock},
        {Press::Next, 5, {"cStepZone1", "imStepSlider"}, "Step 5: Sensitivity setting", kOperatingBlock},
        {Press::Back, 4, {"PanelUst"}, "Step 4: Adjustment of the sensor.", kAlignmentBlock},
        {Press::Back, 3, {"PanelSpeed"}, "Step 3: Setting of the crossing speed", std::nullopt},
        {Press::Next, 4, {"PanelUst"}, "Step 4: Adjustment of the sensor.", kAlignmentBlock},
        {Press::Back, 3, {"PanelSpeed"}, "Step 3: Setting of the crossing speed", std::nullopt},
        {Press::Back, 2, {"PanelLetter"}, "Step 2: Setting the receiver's letter", std::nullopt},
        {Press::Back, 1, {}, "Step 1: Detector Selection", std::nullopt},
        {Press::Next, 2, {"PanelLetter"}, "Step 2: Setting the receiver's letter", std::nullopt},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.caption);
        line->Log().Clear();
        if (move.press == Press::Next) {
            form->btNextStepClick();
        } else {
            form->btBackClick();
        }
        EXPECT_EQ(WizardStep, move.step);
        EXPECT_EQ(ShownPages(), move.pages);
        EXPECT_EQ(form->lbStep->caption(), QString::fromUtf8(move.caption));
        EXPECT_EQ(form->lbStep->x(), (form->PanelStep->width() - form->lbStep->width()) / 2);
        EXPECT_EQ(WrittenBytes(), move.written ? std::vector<Bytes>{*move.written} : std::vector<Bytes>{});
        EXPECT_EQ(form->btBack->isEnabled(), move.step > 1);
        // Next carries its caption from the language fill until step 5 makes it Finish.
        if (move.step == 5) {
            EXPECT_EQ(form->btNextStep->text(), QStringLiteral("Finish"));
        }
        if (move.step == 4 && move.press == Press::Back) {
            EXPECT_EQ(form->btNextStep->text(), QStringLiteral("Next"));
        }
        EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 4"));
        EXPECT_TRUE(WizardScreenShown());
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
    EXPECT_EQ(form->stStepLetter->caption(), QStringLiteral("2"));
    EXPECT_EQ(form->stStepSpeed->caption(), QStringLiteral("0.1..4"));
    EXPECT_EQ(line->DetectorAt(kNumber)->state.mode, 1) << "left in alignment mode by the last step 4";
}

// The first Next, where nothing is written, and the one into step 4, where
// the write fails: the page is there before the message, the step after it.
class PageAtMessage final : public MessageSink {
public:
    explicit PageAtMessage(std::function<QStringList()> pages) : pages_(std::move(pages)), previous_(SetMessageSink(this)) {}
    ~PageAtMessage() override { SetMessageSink(previous_); }
    void Show(const QString& text) override { shown.append({text, pages_()}); }
    QList<QPair<QString, QStringList>> shown;

private:
    std::function<QStringList()> pages_;
    MessageSink* previous_;
};

TEST_F(WizardThreadTest, AFailedWriteIsReportedAndTheStepChangesAllTheSame) {
    FindDetectors({{kNumber}});
    form->btSetupWizard3Click();
    form->btNextStepClick();
    form->btNextStepClick();
    line->Log().Clear();
    line->InjectFault(kNumber, sim::Fault::BadCrc());
    PageAtMessage sink([this] { return ShownPages(); });

    form->btNextStepClick();

    EXPECT_EQ(WrittenBytes(), (std::vector<Bytes>{kAlignmentBlock, kAlignmentBlock})) << "sent twice";
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].first, QStringLiteral("Connection failed."));
    EXPECT_EQ(sink.shown[0].second, QStringList{"PanelUst"}) << "the new page comes before the message";
    EXPECT_EQ(WizardStep, 4);
    EXPECT_EQ(form->lbStep->caption(), QStringLiteral("Step 4: Adjustment of the sensor."));
    EXPECT_EQ(CurrentDevice->Mode, 0);
}

// Finish shows the main screen and sends nothing; what the wizard changed on
// the way is what the detector holds and what the main screen shows.
TEST_F(WizardThreadTest, FinishReturnsToTheMainScreenWithTheDetectorsValues) {
    FindDetectors({{kNumber}}, /*keepPolling=*/true);
    form->btSetupWizard3Click();
    form->btNextStepClick();
    dialogs.play = [](QDialog& dialog) { dialog.findChild<QRadioButton*>("rb6")->click(); dialog.accept(); };
    form->btStepLetterClick();
    form->btNextStepClick();
    dialogs.play = [](QDialog& dialog) { dialog.findChild<QRadioButton*>("rb3")->click(); dialog.accept(); };
    form->btStepSpeedClick();
    form->btNextStepClick();
    form->btNextStepClick();
    ASSERT_EQ(WizardStep, 5);
    clock.pauses.clear();
    const std::size_t writesBefore = Writes().size();

    form->btNextStepClick();

    EXPECT_EQ(Writes().size(), writesBefore) << "Finish sends nothing";
    EXPECT_EQ(clock.pauses, std::vector<std::int64_t>{100});
    EXPECT_EQ(WizardStep, 6);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_TRUE(MainScreenRestored);
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->sPanel9, form->sPanel10, form->sPanel17,
                                                           form->lbSearch, form->cStepZone1, form->imStepSlider}) {
        EXPECT_FALSE(IsVisibleFlag(hidden)) << hidden->objectName().toStdString();
    }

    const sim::Detector detector = *line->DetectorAt(kNumber);
    EXPECT_EQ(detector.state.letter, 5);
    EXPECT_EQ(detector.state.speedIndex, 2);
    EXPECT_EQ(detector.state.mode, 0);
    // The next refreshes draw the main screen's letter and speed from the detector.
    ASSERT_TRUE(WaitUntil([this] { return LetterDrawn && SpeedDrawn; }));
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("6"));
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..1"));
}

// From the main screen, the detector's switch into alignment mode turns the
// wizard into the alignment view, which End leaves for the main screen.
TEST_F(WizardThreadTest, StepFourFromTheMainScreenBecomesTheAlignmentViewThatEndLeaves) {
    FindDetectors({{kNumber}}, /*keepPolling=*/true);
    EnterMainScreen();
    ASSERT_TRUE(WaitUntil([] { return MainScreenRestored; }));
    form->btSetupWizardClick();
    form->btNextStepClick();
    form->btNextStepClick();
    form->btNextStepClick();
    ASSERT_EQ(WizardStep, 4);

    ASSERT_TRUE(WaitUntil([this] { return IsVisibleFlag(form->btEndSetting); }));
    EXPECT_FALSE(IsVisibleFlag(form->btBack));
    EXPECT_FALSE(IsVisibleFlag(form->btNextStep));
    EXPECT_EQ(ShownPages(), QStringList{"PanelUst"});

    form->show();
    test::ClickOn(form->btEndSetting);
    EXPECT_EQ(WizardStep, 0);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_EQ(line->DetectorAt(kNumber)->state.mode, 0);
    EXPECT_EQ(CurrentDevice->Mode, 0);

    // Entered again, the wizard starts clean at step 1.
    form->btSetupWizardClick();
    EXPECT_EQ(WizardStep, 1);
    EXPECT_EQ(ShownPages(), QStringList{});
    EXPECT_TRUE(IsVisibleFlag(form->btNextStep));
    EXPECT_FALSE(IsVisibleFlag(form->btEndSetting));
}

// The user's own clicks on Next, Back and Finish.
TEST_F(WizardThreadTest, ClicksOnTheButtonsLeadThroughTheWizard) {
    FindDetectors({{kNumber}});
    form->show();
    test::ClickOn(form->btSetupWizard2);
    ASSERT_EQ(WizardStep, 1);
    for (int step = 2; step <= 5; ++step) {
        test::ClickOn(form->btNextStep);
        EXPECT_EQ(WizardStep, step);
    }
    test::ClickOn(form->btBack);
    EXPECT_EQ(WizardStep, 4);
    test::ClickOn(form->btNextStep);
    test::ClickOn(form->btNextStep);
    EXPECT_EQ(WizardStep, 6);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_EQ(WrittenBytes(), (std::vector<Bytes>{kOperatingBlock, kAlignmentBlock, kOperatingBlock, kAlignmentBlock,
                                                  kOperatingBlock}));
}

}  // namespace
}  // namespace vellora::wizard_test
