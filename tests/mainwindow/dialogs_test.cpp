/*
 * Checks the modal dialogs one by one. It covers which choice each dialog starts on when it opens
 * and how it may end. It covers how the search-type dialog is laid out and worded for its two
 * uses, and which keys answer or leave each dialog. It also checks where a dialog is placed when
 * shown modally. Choices are read back through globals such as ChosenLetter, ChosenSpeed and
 * SearchType, which the tests set beforehand, because each test relies on their values.
 */
#include "branding/branding.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/dialogs/tfrm_about.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "localisation/apply_language.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/control.h"
#include "platform/widgets/push_button.h"
#include "support/key_input.h"
#include "support/mouse_input.h"
#include "support/played_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vellora {
namespace {

// Returns the position of the first checked button, or -1 when none is checked; it takes any
// indexable container of buttons, such as a dialog's rb array.
int CheckedIndex(const auto& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    }
    return -1;
}

// For a current letter from 0 to 7 the radio button at that index is checked and ChosenLetter
// becomes index plus one, e.g. 7 gives 8. Out of range, 9 or -1, rb1 is checked but ChosenLetter
// keeps its earlier value.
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
        // The label is centred horizontally: its left edge is half the dialog width minus the
        // label width.
        EXPECT_EQ(dialog.lbNewAddr->x(), (dialog.width() - dialog.lbNewAddr->width()) / 2);
    }
}

TEST(LetterDialog, EndsOnlyThroughOkWithTheLetterLastClicked) {
    TfrmLitera dialog;
    dialog.CurLetter = 2;
    InitLetterChoice(dialog);
    dialog.show();

    // Neither Escape nor close() hides the dialog, and it has no close button in its title bar.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    // Only the last click counts: rb[6] gives letter 7, index plus one.
    dialog.rb[4]->click();
    dialog.rb[6]->click();
    dialog.btOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ChosenLetter, 7);
}

TEST(SpeedDialog, SpacesItsButtonsEvenlyAndStartsAtTheCurrentSpeed) {
    TfrmNewSpeed dialog;
    // The buttons are spaced 41 pixels apart, starting at 55.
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
    // ChosenSpeed is the button index itself, not index plus one as with letters.
    EXPECT_EQ(ChosenSpeed, 1);
}

TEST(SearchTypeDialog, AnyWayOfClosingTakesTheCheckedType) {
    // SearchType is set before construction, since the dialog checks rbManual for 1 when it is
    // built.
    SearchType = 1;
    TfrmSearch closedByItsButton;
    EXPECT_TRUE(closedByItsButton.rbManual->isChecked());
    closedByItsButton.show();
    closedByItsButton.close();
    EXPECT_EQ(SearchType, 1);
    EXPECT_FALSE(RememberSearchType);

    // The second dialog also starts from SearchType 1; clicking rbAuto and then OK sets it to 0.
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
        // Each control's name is streamed so a failure names the control that is misplaced.
        EXPECT_EQ(control->y(), previous->y() + previous->height() + gap) << control->objectName().toStdString();
        previous = control;
    }
}

TEST(SearchTypeDialog, IsArrangedForTheStartWithTheLanguagesTexts) {
    FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
    SearchType = 0;
    TfrmSearch dialog;
    const QString hintBefore = dialog.lbSearchHint->caption();
    // The hint's height is read before preparation, because the layout uses this design height and
    // not the height the new caption may give.
    const int hintHeight = dialog.lbSearchHint->height();

    PrepareSearchTypeDialog(dialog, SearchDialogUse::AtStart);

    EXPECT_EQ(dialog.windowTitle(), UiTexts()[UiText::txtSearchTypeCaption]);
    EXPECT_EQ(dialog.btOK->x(), (dialog.width() - dialog.btOK->width()) / 2);
    // On this use the checkbox sits 20 pixels right of the centred OK button, with both bottoms
    // aligned; the radio buttons are indented 30 from the label.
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

TEST(SearchTypeDialog, IsArrangedForTheFirstLaunchWithTheLanguagesTexts) {
    FillUiTexts(UiTexts(), 2, BrandingId::Vellora);
    TfrmSearch dialog;

    PrepareSearchTypeDialog(dialog, SearchDialogUse::AfterLanguageChoice);

    // After the language choice, the label is at 40 and the radio buttons are not indented.
    // Everything is stacked in one column, with the checkbox above the hint instead of beside OK.
    EXPECT_EQ(dialog.lbSearchForm->y(), 40);
    EXPECT_EQ(dialog.rbAuto->x(), dialog.lbSearchForm->x());
    ExpectStacked(dialog.lbSearchForm, {{dialog.rbAuto, 30},
                                        {dialog.rbManual, 20},
                                        {dialog.cbShowForm, 45},
                                        {dialog.lbSearchHint, 20},
                                        {dialog.btOK, 40}});
    EXPECT_EQ(dialog.windowTitle(), UiTexts()[UiText::txtSearchTypeCaption]);
    EXPECT_EQ(dialog.lbSearchForm->caption(), UiTexts()[UiText::txtSelectSearchType]);
    EXPECT_EQ(dialog.rbAuto->text(), UiTexts()[UiText::txtAuto]);
    EXPECT_EQ(dialog.rbManual->text(), UiTexts()[UiText::txtManual]);
    EXPECT_EQ(dialog.lbSearchHint->caption(), UiTexts()[UiText::txtManualHint]);
    EXPECT_EQ(dialog.btOK->text(), UiTexts()[UiText::txtNext]);
}

// --- Keys ---

struct KeyCase {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
    // The choice the user clicks first, if any.
    const char* choice;
    // The control with the focus, which gets the key.
    const char* focused;
    // The answer has reached the dialog's result.
    std::function<bool()> answered;
    // Whether Escape hides the dialog.
    bool escapeEndsIt;

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
};

// Current letter 1 checks the button at index 1 and sets ChosenLetter to 2, which the case
// answered by OK alone expects.
std::unique_ptr<QDialog> OpenLetterDialog() {
    auto dialog = std::make_unique<TfrmLitera>();
    dialog->CurLetter = 1;
    InitLetterChoice(*dialog);
    return dialog;
}

std::unique_ptr<QDialog> OpenSpeedDialog() {
    auto dialog = std::make_unique<TfrmNewSpeed>();
    InitSpeedChoice(*dialog);
    return dialog;
}

std::unique_ptr<QDialog> OpenNumberDialog() {
    auto dialog = std::make_unique<TfrmNewAddr>(std::array<bool, TfrmNewAddr::kNumberCount>{}, 3);
    ResetChoice();
    return dialog;
}

// SearchType 0 before construction leaves rbAuto checked, so pressing OK alone must keep 0.
std::unique_ptr<QDialog> OpenSearchTypeDialog() {
    SearchType = 0;
    return std::make_unique<TfrmSearch>();
}

std::unique_ptr<QDialog> OpenAboutBox() {
    auto box = std::make_unique<TfrmAbout>(VelloraBranding());
    FillAboutBox(*box);
    return box;
}

class DialogKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    // The dialog on screen with the user's choice made.
    std::unique_ptr<QDialog> OpenAndChoose() {
        std::unique_ptr<QDialog> dialog = GetParam().open();
        dialog->show();
        if (QWidget* choice = GetParam().choice ? Named(*dialog, GetParam().choice) : nullptr) {
            // On the round mark: a wide button's middle lies beyond its text.
            test::ClickOn(choice, QPoint(10, choice->height() / 2));
        }
        return dialog;
    }
    static QWidget* Named(const QDialog& dialog, const char* name) {
        return dialog.findChild<QWidget*>(QLatin1String(name));
    }
    // The key is sent straight to the named control, not to whatever has Qt's focus.
    static QWidget* Focused(const QDialog& dialog) { return Named(dialog, GetParam().focused); }
};

// Enter, from the main keys or the keypad, answers the dialog with its
// confirming button wherever the focus is.
TEST_P(DialogKeys, EnterAnswersTheDialog) {
    // Each key gets its own fresh dialog, because the first Enter closes the dialog.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        std::unique_ptr<QDialog> dialog = OpenAndChoose();
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(Focused(*dialog), &press);
        EXPECT_FALSE(dialog->isVisible()) << key;
        // The key must accept the dialog and not just hide it.
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << key;
        EXPECT_TRUE(GetParam().answered()) << key;
    }
}

// The letter, speed and number dialogs want a deliberate answer.
TEST_P(DialogKeys, EscapeEndsOnlyTheDialogsThatMayBeLeft) {
    std::unique_ptr<QDialog> dialog = OpenAndChoose();
    // The letter, speed and number cases expect the dialog to stay visible; the search-type and
    // About cases expect it to close.
    test::TypeKey(Focused(*dialog), Qt::Key_Escape);
    EXPECT_EQ(dialog->isVisible(), !GetParam().escapeEndsIt);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeys,
    ::testing::Values(
        KeyCase{"Letter", OpenLetterDialog, "rb6", "rb6", [] { return ChosenLetter == 6; }, false},
        KeyCase{"LetterOnItsButton", OpenLetterDialog, nullptr, "btOK", [] { return ChosenLetter == 2; }, false},
        KeyCase{"Speed", OpenSpeedDialog, "rb3", "rb3", [] { return ChosenSpeed == 2; }, false},
        KeyCase{"Number", OpenNumberDialog, "rb12", "rb12", [] { return NumberChosen && ChosenNumber == 12; },
                false},
        KeyCase{"SearchType", OpenSearchTypeDialog, "rbManual", "rbManual", [] { return SearchType == 1; }, true},
        KeyCase{"SearchTypeOnItsButton", OpenSearchTypeDialog, nullptr, "btOK", [] { return SearchType == 0; },
                true},
        KeyCase{"About", OpenAboutBox, nullptr, "btAboutOK", [] { return true; }, true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vellora

namespace vellora {
namespace {

// Where each dialog stands when it opens: on its window when that is on
// screen, on the screen while the window is not shown yet.
TEST(DialogPlace, CentredOnTheWindowOrOnTheScreenBeforeItIsShown) {
    QWidget window;
    window.setGeometry(130, 90, 1016, 565);
    QRect shownAt;
    PlayedDialogs dialogs;
    // The played dialog's frame is recorded in place of a user answering it.
    dialogs.play = [&shownAt](QDialog& d) { shownAt = d.frameGeometry(); };

    // The parent window exists but is not shown yet, so the dialog is centred on the primary
    // screen.
    TfrmLitera beforeShown(&window);
    ShowModal(beforeShown);
    EXPECT_EQ(shownAt.center(), PrimaryScreenArea().center());

    window.show();
    for (QDialog* dialog : std::initializer_list<QDialog*>{new TfrmLitera(&window), new TfrmNewSpeed(&window),
                                                           new TfrmSearch(&window)}) {
        ShowModal(*dialog);
        // A one-pixel tolerance allows for rounding when halving odd sizes, such as the window's
        // 565-pixel height.
        EXPECT_LE((shownAt.center() - window.frameGeometry().center()).manhattanLength(), 1)
            << dialog->objectName().toStdString();
        // Each dialog is created with new and deleted after its check, so the next starts with a
        // fresh instance.
        delete dialog;
    }
}

}  // namespace
}  // namespace vellora
