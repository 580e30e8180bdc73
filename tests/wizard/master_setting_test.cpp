/*
 * Builds the wizard question dialog over a started main window, as the file's one comment says the
 * entry does. It checks that the dialog registers as frmMasterSetting, stays hidden, hides
 * lbSearch and takes its texts from UiTexts, which are empty on a first launch.
 */
#include "mainwindow/startup_fixture.h"

#include "platform/widgets/control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "wizard/tfrm_master_setting.h"

namespace vellora::startup_test {
namespace {

// Created as the entry creates it, right after the main window.
TEST_F(StartupTest, TheWizardQuestionTakesTheStoredLanguagesTextsAndIsNeverShown) {
    TfrmMain& window = StartForAutomaticSearch();
    // Shown first, so the later check proves that building the dialog hides it.
    window.lbSearch->show();
    auto* dialog = new TfrmMasterSetting(window);

    EXPECT_EQ(frmMasterSetting, dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(IsVisibleFlag(window.lbSearch));
    EXPECT_EQ(dialog->windowTitle(), UiTexts()[UiText::txtWizardTitle]);
    EXPECT_EQ(dialog->lbMasterSetting->caption(), UiTexts()[UiText::txtWizardQuestion]);
    EXPECT_EQ(dialog->btYes->text(), UiTexts()[UiText::txtYes]);
    EXPECT_EQ(dialog->btNo->text(), UiTexts()[UiText::txtNo]);
    EXPECT_FALSE(dialog->lbMasterSetting->caption().isEmpty());
    for (const Label* label : {dialog->lbMasterSetting, dialog->lbFound}) {
        // Each label is centred: a 300-wide dialog with a 100-wide label needs x = 100.
        EXPECT_EQ(label->x(), (dialog->width() - label->width()) / 2) << label->objectName().toStdString();
    }
    EXPECT_FALSE(IsVisibleFlag(dialog->btYes));
    EXPECT_TRUE(dialog->sButton1->text().isEmpty());
    EXPECT_EQ(dialog->sButton2->geometry(), dialog->btNo->geometry());
}

TEST_F(StartupTest, OnTheFirstLaunchTheWizardQuestionIsEmpty) {
    // Start() is a first launch, so every text the dialog reads stays empty.
    TfrmMain& window = Start();
    auto* dialog = new TfrmMasterSetting(window);
    EXPECT_TRUE(dialog->windowTitle().isEmpty());
    EXPECT_TRUE(dialog->lbMasterSetting->caption().isEmpty());
    EXPECT_TRUE(dialog->btYes->text().isEmpty());
    EXPECT_TRUE(dialog->btNo->text().isEmpty());
}

}  // namespace
}  // namespace vellora::startup_test
