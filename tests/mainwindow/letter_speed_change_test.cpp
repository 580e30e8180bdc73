/*
 * Tests the letter and speed changes started from the main form: a scripted dialog picks a radio
 * button and presses OK, then each test checks the frames written to the simulated line, the
 * device record and the captions shown. The fixture helpers only set dialogs.play, so each one
 * must run before the button click that opens its dialog. One parameterised test repeats the
 * letter change for several type codes, each with its own expected data bytes. Other tests inject
 * line faults (a foreign echo, a wrong reply code, a bad CRC) to check repeats, silent success and
 * the single failure message.
 */
#include "detector_change_fixture.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "support/mouse_input.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <ostream>

namespace vellora::change_test {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

class LetterSpeedChangeTest : public DetectorChangeTest {
protected:
    // The user picks letter 1..8 (0: none) and presses OK.
    void ChooseLetter(int letter) {
        // The player replaces any earlier one and runs when the next dialog is shown; the cast
        // throws std::bad_cast if that dialog is not a TfrmLitera.
        dialogs.play = [letter](QDialog& dialog) {
            auto& litera = dynamic_cast<TfrmLitera&>(dialog);
            // Letters are one-based while rb is zero-based, so letter 5 clicks rb[4]. Letter 0
            // clicks nothing, and OK confirms whatever button the dialog preselected.
            if (letter > 0) litera.rb[static_cast<std::size_t>(letter - 1)]->click();
            litera.btOK->click();
        };
    }
    // The user picks speed index 0..2 (-1: none) and presses OK.
    void ChooseSpeed(int speedIndex) {
        dialogs.play = [speedIndex](QDialog& dialog) {
            auto& speed = dynamic_cast<TfrmNewSpeed&>(dialog);
            // A negative index clicks nothing, so OK keeps the preselected speed.
            if (speedIndex >= 0) speed.rb[static_cast<std::size_t>(speedIndex)]->click();
            speed.btOK->click();
        };
    }
};

struct LetterCase {
    std::uint8_t typeCode;
    Bytes sent;
};
// Lets gtest print a failing parameter as its type code instead of raw bytes.
void PrintTo(const LetterCase& c, std::ostream* os) { *os << int{c.typeCode}; }

class LetterFrameTest : public LetterSpeedChangeTest, public ::testing::WithParamInterface<LetterCase> {
protected:
    // Each instance rebuilds the simulated line with its own type code before the test body runs.
    void SetUp() override { SetUpLine(GetParam().typeCode); }
};

TEST_P(LetterFrameTest, TheChosenLetterIsWrittenAndTheEchoShown) {
    ChooseLetter(5);
    form->btLiteraClick();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(DataBytesOf(writes[0]), GetParam().sent);
    // The device keeps the letter zero-based while the caption shows it one-based: choosing 5
    // stores 4 and shows "5".
    EXPECT_EQ(device->Letter, 4);
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("5"));
}

// The name generator suffixes each instance with its type code, e.g.
// TypeCodes/LetterFrameTest.TheChosenLetterIsWrittenAndTheEchoShown/41.
INSTANTIATE_TEST_SUITE_P(TypeCodes, LetterFrameTest,
                         ::testing::Values(LetterCase{41, {0x17, 4, 0, 0}}, LetterCase{17, {0x17, 132, 0, 0}},
                                           LetterCase{23, {0x17, 4, 0, 0}}, LetterCase{32, {0, 4, 0, 0}}),
                         [](const auto& info) { return std::to_string(info.param.typeCode); });

TEST_F(LetterSpeedChangeTest, TheLetterDialogStartsAtTheCurrentLetter) {
    QString caption;
    bool checked = false;
    // Sets a known caption so the dialog's title can be shown to come from lbLetter.
    form->lbLetter->setCaption(QStringLiteral("Letter"));
    dialogs.play = [&](QDialog& dialog) {
        auto& litera = dynamic_cast<TfrmLitera&>(dialog);
        caption = litera.windowTitle();
        // rb[1] is the preselected button because the fixture's device starts at letter index 1,
        // shown as "2".
        checked = litera.rb[1]->isChecked();
        EXPECT_EQ(litera.lbNewAddr->caption(), UiTexts()[UiText::txtSelectLetter]);
        litera.btOK->click();
    };
    form->btLiteraClick();
    EXPECT_EQ(caption, QStringLiteral("Letter"));
    EXPECT_TRUE(checked);
    // OK without a click writes the current letter again.
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x17, 1, 0, 0}));
}

TEST_F(LetterSpeedChangeTest, TheTransmitterShowsWhateverLetterItEchoes) {
    SetUpLine(32);
    // The single garbled reply echoes a value other than the one written, and the caption follows
    // the echo rather than the user's choice of 3.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x44, 0xF6)).Times(1));
    ChooseLetter(3);
    form->btLiteraClick();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0, 2, 0, 0}));
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("7"));
}

TEST_F(LetterSpeedChangeTest, TheChosenSpeedIsWrittenAndItsRangeShown) {
    QStringList offered;
    form->lbSpeed->setCaption(QStringLiteral("Speed"));
    dialogs.play = [&](QDialog& dialog) {
        auto& speed = dynamic_cast<TfrmNewSpeed&>(dialog);
        EXPECT_EQ(speed.windowTitle(), QStringLiteral("Speed"));
        EXPECT_TRUE(speed.rb[1]->isChecked());
        // Collects every offered range text, in button order, for the comparison after the dialog
        // closes.
        for (QRadioButton* button : speed.rb) offered << button->text();
        speed.rb[2]->click();
        speed.btOK->click();
    };
    form->btSpeedClick();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("0.1 - 10 м/с"), QStringLiteral("0.1 - 4 м/с"),
                                    QStringLiteral("0.1 - 1 м/с")}));
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(DataBytesOf(Writes()[0]), (Bytes{0x27, 1, 0, 0}));
    EXPECT_EQ(device->SpeedIndex, 2);
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..1"));
}

// Each dialog is titled by the caption of the value it changes. Where the
// language breaks that caption over two lines, the title bar shows one line.
TEST_F(LetterSpeedChangeTest, ADialogTitledByATwoLineCaptionShowsTheBreakAsOneSpace) {
    // opener is a pointer to a TfrmMain member, so one table can name which button opens each
    // dialog.
    struct Case {
        int language;
        PushButton* TfrmMain::*opener;
        const char* title;
    };
    const Case cases[] = {
        {0, &TfrmMain::btSpeed, "Crossing speed"},
        {1, &TfrmMain::btSpeed, "Скорость преодоления"},
        {2, &TfrmMain::btSpeed, "Überwindungs- geschwindigkeit"},
        {2, &TfrmMain::btLitera, "Frequenz- kanal"},
        {3, &TfrmMain::btLitera, "Canal de fréquence"},
        {0, &TfrmMain::btLitera, "Letter"},
    };
    // The form and the panel holding the openers are shown so that test::ClickOn has visible
    // buttons to click.
    form->show();
    form->sPanel2->show();
    for (const Case& c : cases) {
        PushButton* opener = (*form).*c.opener;
        SCOPED_TRACE(opener->objectName().toStdString() + " in language " + std::to_string(c.language));
        ApplyLanguage(*form, static_cast<std::uint32_t>(c.language));
        QString title;
        dialogs.play = [&title](QDialog& dialog) {
            title = dialog.windowTitle();
            // The button is found by name, so the same player closes either dialog type without a
            // cast.
            dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
        };
        // The count before the click tells whether this click opened a dialog, as opposed to an
        // earlier one.
        const int shown = dialogs.shown;
        test::ClickOn(opener);
        ASSERT_EQ(dialogs.shown, shown + 1) << "the click opened no dialog";
        EXPECT_EQ(title.toStdString(), c.title);
    }
}

TEST_F(LetterSpeedChangeTest, ASpeedEchoWithAnotherSetupByteChangesNothing) {
    // A speed write starts with 0x27, so an echo carrying 0x17 does not match it; the change must
    // be dropped without a message.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x17, 1)).Times(1));
    ChooseSpeed(0);
    form->btSpeedClick();
    EXPECT_EQ(device->SpeedIndex, 1);
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..4"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(LetterSpeedChangeTest, ARepeatThatSucceedsAppliesTheChangeSilently) {
    // One wrong reply code makes the write repeat once; the second write succeeds, so two writes
    // and no message.
    line.InjectFault(kNumber, sim::Fault::WrongReplyCode().Times(1));
    ChooseSpeed(0);
    form->btSpeedClick();
    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..10"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(LetterSpeedChangeTest, TwoFailuresShowOneMessageAndKeepTheFields) {
    // With no Times limit every reply fails: each change is written twice and reports once, giving
    // four writes and two messages.
    line.InjectFault(kNumber, sim::Fault::BadCrc());
    ChooseLetter(8);
    form->btLiteraClick();
    ChooseSpeed(2);
    form->btSpeedClick();
    EXPECT_EQ(Writes().size(), 4u);
    EXPECT_EQ(messages.Messages(),
              (QStringList{QStringLiteral("Connection failed."), QStringLiteral("Connection failed.")}));
    // The fields keep the fixture's starting values: letter index 1 shown as "2" and speed index 1
    // shown as "0.1..4".
    EXPECT_EQ(form->stLetter->caption(), QStringLiteral("2"));
    EXPECT_EQ(form->stSpeed->caption(), QStringLiteral("0.1..4"));
    EXPECT_EQ(device->Letter, 1);
    EXPECT_EQ(device->SpeedIndex, 1);
}

}  // namespace
}  // namespace vellora::change_test
