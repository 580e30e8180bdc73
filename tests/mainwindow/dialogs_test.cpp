#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "localisation/apply_language.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace vellora {
namespace {

int CheckedIndex(const auto& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    }
    return -1;
}

TEST(LetterDialog, StartsAtTheCurrentLetter) {
    const struct {
        int current;
        int chosenBefore;
        int checked;  // 0 is rb1
        int chosen;
    } cases[] = {{0, 4, 0, 1}, {7, 4, 7, 8}, {3, 1, 3, 4}, {9, 5, 0, 5}, {-1, 2, 0, 2}};
    for (const auto& c : cases) {
        TfrmLitera dialog;
        ChosenLetter = c.chosenBefore;
        dialog.CurLetter = c.current;
        InitLetterChoice(dialog);
        EXPECT_EQ(CheckedIndex(dialog.rb), c.checked) << c.current;
        EXPECT_EQ(ChosenLetter, c.chosen) << c.current;
        EXPECT_EQ(dialog.lbNewAddr->x(), (dialog.width() - dialog.lbNewAddr->width()) / 2);
    }
}

TEST(LetterDialog, EndsOnlyThroughOkWithTheLetterLastClicked) {
    TfrmLitera dialog;
    dialog.CurLetter = 2;
    InitLetterChoice(dialog);
    dialog.show();

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    dialog.rb[4]->click();
    dialog.rb[6]->click();
    dialog.btOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ChosenLetter, 7);
}

TEST(SpeedDialog, SpacesItsButtonsEvenlyAndStartsAtTheCurrentSpeed) {
    TfrmNewSpeed dialog;
    EXPECT_EQ(dialog.rb[0]->y(), 55);
    EXPECT_EQ(dialog.rb[1]->y(), 96);
    EXPECT_EQ(dialog.rb[2]->y(), 137);

    const struct {
        int current;
        int checked;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        ChosenSpeed = 2;  // what an earlier dialog left
        dialog.CurSpeed = c.current;
        InitSpeedChoice(dialog);
        EXPECT_EQ(CheckedIndex(dialog.rb), c.checked) << c.current;
        EXPECT_EQ(ChosenSpeed, c.checked) << c.current;
    }
}

TEST(SpeedDialog, EndsOnlyThroughOk) {
    TfrmNewSpeed dialog;
    InitSpeedChoice(dialog);
    dialog.show();
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.rb[1]->click();
    dialog.btOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ChosenSpeed, 1);
}

TEST(SearchTypeDialog, AnyWayOfClosingTakesTheCheckedType) {
    SearchType = 1;
    TfrmSearch closedByItsButton;
    EXPECT_TRUE(closedByItsButton.rbManual->isChecked());
    closedByItsButton.show();
    closedByItsButton.close();
    EXPECT_EQ(SearchType, 1);
    EXPECT_FALSE(RememberSearchType);

    TfrmSearch answered;
    answered.show();
    answered.rbAuto->click();
    answered.btOK->click();
    EXPECT_FALSE(answered.isVisible());
    EXPECT_EQ(SearchType, 0);
    EXPECT_FALSE(answered.cbShowForm->isVisibleTo(&answered));
}

// Each control's Top from the bottom of the one before it plus the gap.
void ExpectStacked(const QWidget* first, std::initializer_list<std::pair<const QWidget*, int>> below) {
    const QWidget* previous = first;
    for (const auto& [control, gap] : below) {
        EXPECT_EQ(control->y(), previous->y() + previous->height() + gap) << control->objectName().toStdString();
        previous = control;
    }
}

TEST(SearchTypeDialog, IsArrangedForTheStartWithTheLanguagesTexts) {
    FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
    SearchType = 0;
    TfrmSearch dialog;
    const QString hintBefore = dialog.lbSearchHint->caption();
    const int hintHeight = dialog.lbSearchHint->height();

    PrepareSearchTypeDialog(dialog, SearchDialogUse::AtStart);

    EXPECT_EQ(dialog.windowTitle(), UiTexts()[UiText::txtSearchTypeCaption]);
    EXPECT_EQ(dialog.btOK->x(), (dialog.width() - dialog.btOK->width()) / 2);
    EXPECT_EQ(dialog.cbShowForm->x(), dialog.btOK->x() + dialog.btOK->width() + 20);
    EXPECT_EQ(dialog.lbSearchForm->x(), dialog.lbSearchHint->x());
    EXPECT_EQ(dialog.rbAuto->x(), dialog.lbSearchForm->x() + 30);
    EXPECT_EQ(dialog.rbManual->x(), dialog.rbAuto->x());
    EXPECT_EQ(dialog.lbSearchForm->y(), 80);
    // The arrangement went by the design sizes, before the texts came.
    EXPECT_EQ(dialog.rbAuto->y(), dialog.lbSearchHint->y() + hintHeight + 30);
    ExpectStacked(dialog.rbAuto, {{dialog.rbManual, 12}, {dialog.btOK, 60}});
    EXPECT_EQ(dialog.cbShowForm->y() + dialog.cbShowForm->height(), dialog.btOK->y() + dialog.btOK->height());
    EXPECT_NE(dialog.lbSearchHint->caption(), hintBefore);
    EXPECT_EQ(dialog.lbSearchForm->caption(), UiTexts()[UiText::txtSelectSearchType]);
    EXPECT_EQ(dialog.rbAuto->text(), UiTexts()[UiText::txtAuto]);
    EXPECT_EQ(dialog.rbManual->text(), UiTexts()[UiText::txtManual]);
    EXPECT_EQ(dialog.btOK->text(), UiTexts()[UiText::txtNext]);
}

TEST(SearchTypeDialog, IsArrangedForTheFirstLaunchKeepingItsOwnTexts) {
    TfrmSearch dialog;
    const QString question = dialog.lbSearchForm->caption();

    PrepareSearchTypeDialog(dialog, SearchDialogUse::AfterLanguageChoice);

    EXPECT_EQ(dialog.lbSearchForm->y(), 40);
    EXPECT_EQ(dialog.rbAuto->x(), dialog.lbSearchForm->x());
    ExpectStacked(dialog.lbSearchForm, {{dialog.rbAuto, 30},
                                        {dialog.rbManual, 20},
                                        {dialog.cbShowForm, 45},
                                        {dialog.lbSearchHint, 20},
                                        {dialog.btOK, 40}});
    EXPECT_EQ(dialog.lbSearchForm->caption(), question);
}

}  // namespace
}  // namespace vellora
