#include "wizard_fixture.h"

#include "link/frames.h"
#include "link/line_lock.h"
#include "liveview/sensitivity_display.h"
#include "mainwindow/dialogs/tfrm_about.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/threshold_setting.h"
#include "platform/widgets/timer.h"
#include "support/key_input.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>
#include <ostream>

namespace vellora::wizard_test {
namespace {

using startup_test::Words;

// Detectors at 3 (type 42, selected after the search) and 5 (type 17), the
// wizard opened from the main screen at the detector choice.
class DetectorChoiceThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{3, 42}, {5, 17}});
        EnterMainScreen();
        form->btSetupWizardClick();
        form->show();
        form->cbStepAddress->setFocus();
    }
};

TEST_F(DetectorChoiceThreadTest, PickingADetectorSelectsItWithItsOwnTypeCode) {
    ASSERT_EQ(ShownPages(), QStringList{"PanelAddress"});
    test::TypeKey(form->cbStepAddress, Qt::Key_Down);

    EXPECT_EQ(CurrentDevice->LogicalNumber, 5);
    EXPECT_EQ(clock.pauses, (std::vector<std::int64_t>{500, 100}));
    EXPECT_EQ(Words(line->Requests()), ReadingOf(5));
    EXPECT_EQ(form->StatusBar1->panelText(0), QStringLiteral("Vellora 200(compatibility)"));
    EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 5"));
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("5"));
    EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(5));
    EXPECT_EQ(CurrentDevice->TypeCode, 17);

    // The chosen detector's writes carry the compatibility models' letter form.
    form->btNextStepClick();
    form->btNextStepClick();
    form->btNextStepClick();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].request.Number(), 5);
    EXPECT_EQ(DataBytesOf(writes[0])[1], 0x81);
}

TEST_F(DetectorChoiceThreadTest, ADetectorThatDoesNotAnswerIsSelectedAllTheSame) {
    line->InjectFault(5, sim::Fault::BadCrc());
    test::TypeKey(form->cbStepAddress, Qt::Key_Down);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 5);
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("5"));
    EXPECT_EQ(form->StatusBar1->panelText(0), QString()) << "no model, not the one of 3";
    EXPECT_EQ(form->StatusBar1->panelText(1), UiTexts()[UiText::txtFirmware] + "-");
    EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 5"));
    EXPECT_FALSE(CurrentDevice->HoldsTypeOfSelected());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Detectors at 1, 3 (type 42), 9 and 12 (type 41); 3 picked in the main
// screen's list, the wizard opened there by a click, and a click into its
// list: the list shows 3, and the user types into it.
class TypedNumberThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{1, 41}, {3, 42}, {9, 41}, {12, 41}}, keepPolling());
        EnterMainScreen();
        // A user sees the main screen before a click can reach its wizard button.
        if (keepPolling()) {
            ASSERT_TRUE(WaitUntil([] { return MainScreenRestored; }));
        }
        form->show();
        QApplication::setActiveWindow(form.get());
        form->cbAddress->setFocus();
        test::TypeKey(form->cbAddress, Qt::Key_Down);
        ASSERT_EQ(CurrentDevice->LogicalNumber, 3);
        test::ClickOn(form->btSetupWizard);
        ASSERT_EQ(ShownPages(), QStringList{"PanelAddress"});
        test::ClickOn(form->cbStepAddress->lineEdit());
        ASSERT_TRUE(form->cbStepAddress->hasFocus());
        line->Log().Clear();
        clock.pauses.clear();
    }
    virtual bool keepPolling() const { return false; }

    static void Key(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test::KeyToFocus(key, text, modifiers);
    }
    static void TypeText(const char* text) { test::TypeToFocus(text); }
    // The whole text replaced at once, as pasting over it does.
    static void PasteOver(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_A, QString(), Qt::ControlModifier);
        if (text.isEmpty()) {
            Key(Qt::Key_Delete);
        } else {
            Key(Qt::Key_V, QString(), Qt::ControlModifier);
        }
    }

    // The detector chosen (3 when the text named none) is selected everywhere,
    // and what steps 2 to 4 write goes to it. Exactly its reading went out,
    // or nothing when the text named none.
    void ExpectSelected(std::optional<int> chosen) {
        const int selected = chosen.value_or(3);
        EXPECT_EQ(Words(line->Requests()), chosen ? ReadingOf(selected) : std::vector<std::string>{});
        EXPECT_EQ(CurrentDevice->LogicalNumber, selected);
        EXPECT_EQ(form->cbStepAddress->currentText(), ItemTextOf(selected));
        EXPECT_EQ(form->cbStepAddress->currentIndex(), form->cbStepAddress->findText(ItemTextOf(selected)));
        EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(selected));
        EXPECT_EQ(form->stAddr->caption(), QString::number(selected));
        EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number %1").arg(selected));
        EXPECT_EQ(form->StatusBar1->panelText(0), QString::fromLatin1(chosen ? "Vellora M50" : "Vellora M100"));
        EXPECT_TRUE(messages.Messages().isEmpty());

        while (WizardStep < 4) test::ClickOn(form->btNextStep);
        const auto writes = Writes();
        ASSERT_FALSE(writes.empty());
        for (const auto& write : writes) EXPECT_EQ(write.request.Number(), selected);
    }
};

enum class Typing {
    OverTheText,  // Ctrl+A, then the text key by key
    AtTheEnd,     // End, then the text key by key
    Pasted,       // Ctrl+A, then Ctrl+V (Delete for no text)
};
enum class Ending { Enter, NextClicked, TabAway };

struct TypedText {
    const char* name;
    Typing typing;
    const char* text;
    Ending ending;
    std::optional<int> chosen;  // the found detector the text names, if any
};

void PrintTo(const TypedText& c, std::ostream* os) { *os << c.name; }

class TypedNumberCaseThreadTest : public TypedNumberThreadTest,
                                  public ::testing::WithParamInterface<TypedText> {};

// A number typed into the list counts once the typing is done, and only when
// a detector was found at it: then exactly as that detector's item picked
// from the list, with no detour through a number typed on the way ("1" on
// the way to "12"). Any other text is a typo: nothing is sent, the list shows
// the selected detector again, and the later steps go on writing to it.
TEST_P(TypedNumberCaseThreadTest, OnlyAFoundDetectorsNumberIsTakenOnceTheTypingIsDone) {
    const TypedText& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    QString typed;
    switch (c.typing) {
        case Typing::OverTheText:
            Key(Qt::Key_A, QString(), Qt::ControlModifier);
            TypeText(c.text);
            typed = text;
            break;
        case Typing::AtTheEnd:
            typed = form->cbStepAddress->text() + text;
            Key(Qt::Key_End);
            TypeText(c.text);
            break;
        case Typing::Pasted:
            PasteOver(text);
            typed = text;
            break;
    }
    EXPECT_TRUE(line->Requests().empty()) << "nothing while typing";
    EXPECT_EQ(form->cbStepAddress->text(), typed) << "the text stays as typed";
    EXPECT_EQ(CurrentDevice->LogicalNumber, 3);

    switch (c.ending) {
        case Ending::Enter: Key(Qt::Key_Return); break;
        case Ending::NextClicked: test::ClickOn(form->btNextStep); break;
        case Ending::TabAway:
            Key(Qt::Key_Tab);
            ASSERT_FALSE(form->cbStepAddress->hasFocus());
            break;
    }
    ExpectSelected(c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedNumberCaseThreadTest,
    ::testing::Values(
        TypedText{"TwelveThenEnter", Typing::OverTheText, "12", Ending::Enter, 12},
        TypedText{"TwelveThenNext", Typing::OverTheText, "12", Ending::NextClicked, 12},
        TypedText{"TwelveThenTab", Typing::OverTheText, "12", Ending::TabAway, 12},
        TypedText{"NineTyped", Typing::OverTheText, "9", Ending::Enter, 9},
        TypedText{"NineWithALeadingZero", Typing::OverTheText, "09", Ending::NextClicked, 9},
        TypedText{"NineAfterBlanks", Typing::Pasted, "  9", Ending::NextClicked, 9},
        TypedText{"NineBetweenBlanks", Typing::Pasted, " 9 ", Ending::TabAway, 9},
        TypedText{"BlanksAndTwelveTyped", Typing::OverTheText, "  12", Ending::Enter, 12},
        TypedText{"AOneAfterThree", Typing::AtTheEnd, "1", Ending::Enter, std::nullopt},
        TypedText{"FiveNotFoundThenEnter", Typing::OverTheText, "5", Ending::Enter, std::nullopt},
        TypedText{"FiveNotFoundThenNext", Typing::OverTheText, "5", Ending::NextClicked, std::nullopt},
        TypedText{"FiveNotFoundThenTab", Typing::OverTheText, "5", Ending::TabAway, std::nullopt},
        TypedText{"ThirtyOneNotFound", Typing::Pasted, "  31", Ending::NextClicked, std::nullopt},
        TypedText{"Nothing", Typing::Pasted, "", Ending::NextClicked, std::nullopt},
        TypedText{"BlanksOnly", Typing::Pasted, "  ", Ending::Enter, std::nullopt},
        TypedText{"NoNumber", Typing::OverTheText, "x", Ending::TabAway, std::nullopt},
        TypedText{"NinetyNine", Typing::OverTheText, "99", Ending::Enter, std::nullopt},
        TypedText{"NinePlusSign", Typing::Pasted, "+9", Ending::NextClicked, std::nullopt},
        TypedText{"NineOfAnotherNumber", Typing::Pasted, "  19", Ending::Enter, std::nullopt}),
    [](const ::testing::TestParamInfo<TypedText>& info) { return std::string(info.param.name); });

// Backspace edits what is shown like any typing: "  3" becomes "  1" and then
// "  12", which is taken at Enter.
TEST_F(TypedNumberThreadTest, TheShownNumberCanBeEditedKeyByKey) {
    form->cbStepAddress->setText(ItemTextOf(3));
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(form->cbStepAddress->text(), QStringLiteral("  "));
    TypeText("1");
    TypeText("2");
    EXPECT_EQ(form->cbStepAddress->text(), ItemTextOf(12));
    EXPECT_TRUE(line->Requests().empty());
    Key(Qt::Key_Return);
    EXPECT_EQ(Words(line->Requests()), ReadingOf(12));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 12);
}

// What may come between the typing and its end. Only the user's own moves
// inside the window end it; through anything else the text stays as typed,
// nothing is sent (not even to 1, an item's number on the way to 12), and
// the typing goes on when the user is back.
enum class Interruption {
    AnotherWindow,        // another program's window is active from then on
    AboutBox,             // the About box opened by its button and closed by OK
    AnotherWindowAndBack, // another window active for a while
    MinimisedAndRestored,
    Resized,              // resized, maximised and restored: the focus is taken away
    DropDownClosed,       // the drop-down opened and closed with Escape: the focus is taken away
};
enum class Resumption { Nothing, ClickAfterTheText };
enum class Finish { Enter, NextClicked };

struct InterruptedTyping {
    const char* name;
    const char* shown;  // the item chosen in the list before the typing, or nullptr to type over the text
    const char* typed;
    Interruption interruption;
    Resumption resumption;
    const char* typedAfter;
    Finish finish;
    std::optional<int> chosen;
};

void PrintTo(const InterruptedTyping& c, std::ostream* os) { *os << c.name; }

class InterruptedTypingThreadTest : public TypedNumberThreadTest,
                                    public ::testing::WithParamInterface<InterruptedTyping> {
protected:
    void Interrupt(Interruption interruption) {
        switch (interruption) {
            case Interruption::AnotherWindow:
                otherWindow.show();
                QApplication::setActiveWindow(&otherWindow);
                break;
            case Interruption::AboutBox:
                dialogs.play = [](QDialog& box) {
                    box.show();
                    QApplication::setActiveWindow(&box);
                    test::ClickOn(dynamic_cast<TfrmAbout&>(box).btAboutOK);
                };
                test::ClickOn(form->sbtAboutProgramm);
                ASSERT_EQ(dialogs.shown, 1);
                break;
            case Interruption::AnotherWindowAndBack:
                otherWindow.show();
                QApplication::setActiveWindow(&otherWindow);
                ASSERT_FALSE(form->cbStepAddress->hasFocus());
                QApplication::setActiveWindow(form.get());
                ASSERT_TRUE(form->cbStepAddress->hasFocus());
                break;
            case Interruption::MinimisedAndRestored:
                form->showMinimized();
                QApplication::setActiveWindow(&otherWindow);
                form->showNormal();
                QApplication::setActiveWindow(form.get());
                ASSERT_TRUE(form->cbStepAddress->hasFocus());
                break;
            case Interruption::Resized:
                form->resize(form->width() + 40, form->height() + 30);
                form->showMaximized();
                form->showNormal();
                ASSERT_FALSE(form->cbStepAddress->hasFocus());
                break;
            case Interruption::DropDownClosed:
                Key(Qt::Key_F4);
                ASSERT_TRUE(form->cbStepAddress->view()->isVisible());
                Key(Qt::Key_Escape);
                ASSERT_FALSE(form->cbStepAddress->view()->isVisible());
                ASSERT_FALSE(form->cbStepAddress->hasFocus());
                break;
        }
    }

    QWidget otherWindow;
};

TEST_P(InterruptedTypingThreadTest, OnlyTheUsersOwnMovesEndTheTyping) {
    const InterruptedTyping& c = GetParam();
    QString typed = QString::fromLatin1(c.typed);
    if (c.shown != nullptr) {
        form->cbStepAddress->setCurrentIndex(form->cbStepAddress->findText(QString::fromLatin1(c.shown)));
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        typed = QString::fromLatin1(c.shown).chopped(1) + typed;
    } else {
        Key(Qt::Key_A, QString(), Qt::ControlModifier);
    }
    TypeText(c.typed);
    ASSERT_EQ(form->cbStepAddress->text(), typed);

    Interrupt(c.interruption);
    EXPECT_TRUE(line->Requests().empty()) << "nothing sent";
    EXPECT_EQ(form->cbStepAddress->text(), typed) << "the text stays as typed";
    EXPECT_EQ(CurrentDevice->LogicalNumber, 3);

    if (c.resumption == Resumption::ClickAfterTheText) {
        QLineEdit* field = form->cbStepAddress->lineEdit();
        test::ClickOn(field, QPoint(field->width() - 2, field->height() / 2));
        ASSERT_TRUE(form->cbStepAddress->hasFocus());
    }
    TypeText(c.typedAfter);
    EXPECT_TRUE(line->Requests().empty()) << "nothing while typing";
    EXPECT_EQ(form->cbStepAddress->text(), typed + QString::fromLatin1(c.typedAfter));

    if (c.finish == Finish::Enter) {
        Key(Qt::Key_Return);
    } else {
        // With another window active, the click on Next moves no focus
        // away from the list; the window becomes active after it.
        test::ClickOn(form->btNextStep);
        ASSERT_EQ(WizardStep, 2);
        EXPECT_EQ(Words(line->Requests()), c.chosen ? ReadingOf(*c.chosen) : std::vector<std::string>{})
            << "judged before step 2";
        QApplication::setActiveWindow(form.get());
    }
    ExpectSelected(c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, InterruptedTypingThreadTest,
    ::testing::Values(
        InterruptedTyping{"TwelveThenAnotherWindowThenNext", nullptr, "12", Interruption::AnotherWindow,
                          Resumption::Nothing, "", Finish::NextClicked, 12},
        InterruptedTyping{"TwelveThenTheAboutBoxThenNext", nullptr, "12", Interruption::AboutBox,
                          Resumption::Nothing, "", Finish::NextClicked, 12},
        InterruptedTyping{"OneOnTheWayToTwelveThenAnotherWindow", "  3", "1", Interruption::AnotherWindowAndBack,
                          Resumption::Nothing, "2", Finish::Enter, 12},
        InterruptedTyping{"TwelveThenMinimised", nullptr, "12", Interruption::MinimisedAndRestored,
                          Resumption::Nothing, "", Finish::Enter, 12},
        InterruptedTyping{"OneThenResized", nullptr, "1", Interruption::Resized, Resumption::ClickAfterTheText, "2",
                          Finish::Enter, 12},
        InterruptedTyping{"TwelveThenTheDropDownClosed", nullptr, "12", Interruption::DropDownClosed,
                          Resumption::ClickAfterTheText, "", Finish::Enter, 12},
        InterruptedTyping{"FiveNotFoundThenAnotherWindowThenNext", nullptr, "5", Interruption::AnotherWindow,
                          Resumption::Nothing, "", Finish::NextClicked, std::nullopt},
        InterruptedTyping{"NoNumberThenTheAboutBoxThenNext", nullptr, "x", Interruption::AboutBox,
                          Resumption::Nothing, "", Finish::NextClicked, std::nullopt}),
    [](const ::testing::TestParamInfo<InterruptedTyping>& info) { return std::string(info.param.name); });

// While the poll thread runs: typing leaves polling at 3, and so does the
// typo "31" once it is done, so the link stays and the program keeps running.
class TypedNumberWhilePollingThreadTest : public TypedNumberThreadTest {
protected:
    bool keepPolling() const override { return true; }
};

TEST_F(TypedNumberWhilePollingThreadTest, ATypoNeverPollsANumberNobodyAnswersAt) {
    Key(Qt::Key_End);
    TypeText("1");
    const std::size_t typedAt = line->Requests().size();
    ASSERT_TRUE(WaitUntil([&] { return line->Requests().size() >= typedAt + 3; })) << "polling goes on";
    EXPECT_EQ(form->cbStepAddress->text(), QStringLiteral("31")) << "left as typed";
    Key(Qt::Key_Return);
    EXPECT_EQ(form->cbStepAddress->text(), ItemTextOf(3));
    const std::size_t doneAt = line->Requests().size();
    ASSERT_TRUE(WaitUntil([&] { return line->Requests().size() >= doneAt + 3; })) << "polling goes on";
    for (const auto& request : line->Requests()) EXPECT_EQ(request.request.Number(), 3);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 3);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The main screen's list takes no typing: keys only walk its items, and a key
// that names no item sends nothing.
TEST_F(WizardThreadTest, TheMainListTakesOnlyItsItems) {
    FindDetectors({{3, 42}, {9, 41}});
    EnterMainScreen();
    form->show();
    form->cbAddress->setFocus();
    for (const char key : {'1', '9', 'x'}) {
        test::TypeKey(form->cbAddress, static_cast<Qt::Key>(key), QString(QChar(key)));
    }
    EXPECT_TRUE(line->Requests().empty());
    EXPECT_EQ(CurrentDevice->LogicalNumber, 3);
    EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(3));

    test::TypeKey(form->cbAddress, Qt::Key_Down);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 9);
    EXPECT_EQ(Words(line->Requests(), 1), std::vector<std::string>{"I9"});
}

// The main screen shows the detector chosen in the wizard's list: its speed,
// letter and threshold slider, drawn by the refresh after the first poll of
// it, and still after the alignment view's End, where a click on the gauge
// takes its direction from that slider.
TEST_F(WizardThreadTest, TheMainScreenShowsTheDetectorChosenInTheWizard) {
    FindDetectors({{3, 41}, {5, 42}});
    line->Update(5, [](sim::Detector& d) {
        d.state.speedIndex = 2;
        d.state.letter = 6;
        d.state.thresholdStep = 12;
    });
    EnterMainScreen();
    form->show();
    RefreshAfterAPoll();
    ASSERT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..4"));
    const int sliderOfThree = form->imSlider->y();

    test::ClickOn(form->btSetupWizard);
    form->cbStepAddress->setFocus();
    test::TypeKey(form->cbStepAddress, Qt::Key_Down);
    ASSERT_EQ(CurrentDevice->LogicalNumber, 5);
    RefreshAfterAPoll();
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..1"));
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("7"));
    const int sliderOfFive = SliderTop(12, form->cZone1->y(), form->cZone1->height(), form->imSlider->height());
    ASSERT_GT(sliderOfFive, sliderOfThree);
    EXPECT_EQ(form->imSlider->y(), sliderOfFive);
    EXPECT_EQ(form->imStepSlider->y(),
              SliderTop(12, form->cStepZone1->y(), form->cStepZone1->height(), form->imStepSlider->height()));

    // Step 4 switches detector 5 into alignment mode: the alignment view, left by End.
    for (int step = 2; step <= 4; ++step) test::ClickOn(form->btNextStep);
    RefreshAfterAPoll();
    ASSERT_TRUE(IsVisibleFlag(form->btEndSetting));
    test::ClickOn(form->btEndSetting);
    RefreshAfterAPoll();
    ASSERT_TRUE(MainScreenShown());
    EXPECT_EQ(form->imSlider->y(), sliderOfFive);
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..1"));

    // Halfway between where 3's slider stood and 5's: above 5's, so one step less.
    const QWidget* sliderPanel = form->imSlider->parentWidget();
    const int halfway = (sliderOfThree + sliderOfFive + form->imSlider->height()) / 2;
    const QPoint click = form->PaintBox1->mapFromGlobal(sliderPanel->mapToGlobal(QPoint(0, halfway)));
    test::ClickOn(form->PaintBox1, QPoint(form->PaintBox1->width() / 2, click.y()));
    EXPECT_EQ(PendingThresholdStep, 11);
    line->Log().Clear();
    emit form->Timer_TresbyClick->timeout();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].request.Number(), 5);
    EXPECT_EQ(DataBytesOf(writes[0])[0] & 15, 11);
}

// The main list may be in another order than the wizard's after a number
// change: it follows the number picked, not the position.
TEST_F(WizardThreadTest, TheMainListFollowsTheNumberPickedNotItsPosition) {
    FindDetectors({{3}, {7}});
    EnterMainScreen();
    form->cbAddress->setCurrentIndex(1);
    form->cbChange2Execute();
    ChooseNumber(1);
    form->btChangeAddrClick();
    ASSERT_EQ(form->cbAddress->itemText(0), ItemTextOf(1)) << "sorted after the automatic search";
    ASSERT_EQ(form->cbStepAddress->itemText(1), ItemTextOf(1)) << "appended last";

    form->btSetupWizardClick();
    form->cbStepAddress->setCurrentIndex(0);
    form->show();
    form->cbStepAddress->setFocus();
    test::TypeKey(form->cbStepAddress, Qt::Key_Down);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 1);
    EXPECT_EQ(form->cbAddress->currentText(), ItemTextOf(1));
}

// A new detector, alone at number 0, given its number in step 1.
class NumberSettingThreadTest : public WizardThreadTest {
protected:
    void SetUp() override {
        WizardThreadTest::SetUp();
        FindDetectors({{0, 41}});
        EnterMainScreen();
        form->btSetupWizardClick();
        form->show();
    }
};

TEST_F(NumberSettingThreadTest, ANumberIsSentOnceAndPollingFollowsIt) {
    ASSERT_EQ(ShownPages(), QStringList{"PanelNumberChange"});
    ChooseNumber(12);
    test::ClickOn(form->btStepChangeAddr);

    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_EQ(line->Requests().size(), 1u) << "no reading after it";
    EXPECT_EQ(line->Requests()[0].request.Parameter(), frame::kParamNumber);
    EXPECT_EQ(line->Requests()[0].request.Value(), 12);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 12);
    EXPECT_EQ(form->edStepAddr->text(), QStringLiteral("12"));
    EXPECT_EQ(form->stAddr->caption(), QStringLiteral("12"));
    EXPECT_EQ(LinePort.BaudIndex, kBaudIndex19200) << "the port is not touched";
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_EQ(frmNewAddr, nullptr);
}

// Back to 0: the line is switched to 19200 baud again, as the main screen
// does, and the detector now at 0 is read.
TEST_F(NumberSettingThreadTest, NumberZeroReswitchesTheLineAndReadsTheDetector) {
    ChooseNumber(12);
    test::ClickOn(form->btStepChangeAddr);
    line->Log().Clear();
    // Nobody listens at 1200 baud; noise ends the wait for the broadcast's reply.
    line->InjectFault(frame::kBroadcastNumber, sim::Fault::Garbage());
    ChooseNumber(0);
    test::ClickOn(form->btStepChangeAddr);

    const auto log = line->Requests();
    EXPECT_EQ(Words(log), (std::vector<std::string>{"P12", "B", "I0", "R0.2", "R0.3"}));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].request.Parameter(), frame::kParamNumberZero);
    EXPECT_EQ(log[1].lineBaud, 1200);
    for (std::size_t i = 2; i < log.size(); ++i) EXPECT_EQ(log[i].lineBaud, 19200);
    EXPECT_EQ(clock.pauses, (std::vector<std::int64_t>{300, 300, 300, 300, 100, 100}));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 0);
    EXPECT_EQ(line->DetectorAt(0)->number, 0);
    EXPECT_EQ(FoundNumbers(), std::vector<int>{0}) << "the detector answers at 0 again, not at 12";
    EXPECT_EQ(ListedNumbers(*form->cbAddress), FoundNumbers());
    EXPECT_EQ(ListedNumbers(*form->cbStepAddress), FoundNumbers());
    EXPECT_TRUE(LinePort.IsOpen());
    EXPECT_EQ(LinePort.BaudIndex, kBaudIndex19200);
    EXPECT_FALSE(ReqSemaphore.Paused());
    EXPECT_EQ(form->StatusBar1->panelText(3), QStringLiteral("Logic number 0"));
}

}  // namespace
}  // namespace vellora::wizard_test
