#include "liveview/polled_main_window_fixture.h"
#include "mainwindow/dialogs/tfrm_litera.h"
#include "mainwindow/dialogs/tfrm_new_speed.h"
#include "mainwindow/tfrm_main.h"
#include "platform/widgets/push_button.h"
#include "sim/fault.h"
#include "support/mouse_input.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace vellora {
namespace {

// How the letter or speed dialog the user has opened, and made a new choice
// in, comes to its end.
enum class DialogEnd {
    UserPressesOk,
    // A signal (a session's end, Ctrl-C) ends the program: every loop is left.
    ProgramEnds,
    // The detector stops answering polls; the sixth failure ends the program.
    LineLost,
};

struct DialogCase {
    std::string name;
    std::function<QPushButton*(TfrmMain&)> button;
    DialogEnd end;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// The choice the user clicks in whichever dialog is up: letter 5, or the
// last speed range; neither is what the detector holds.
void ClickANewChoice(QWidget* dialog) {
    if (auto* letter = qobject_cast<TfrmLitera*>(dialog)) test::ClickOn(letter->rb[4]);
    if (auto* speed = qobject_cast<TfrmNewSpeed*>(dialog)) test::ClickOn(speed->rb[2]);
}

QPushButton* OkOf(QWidget* dialog) {
    if (auto* letter = qobject_cast<TfrmLitera*>(dialog)) return letter->btOK;
    if (auto* speed = qobject_cast<TfrmNewSpeed*>(dialog)) return speed->btOK;
    return nullptr;
}

// The main screen polled by the program's own poll thread, as after a
// search; the dialogs run their own modal loops inside the program's message
// loop, as they do for a user.
class DialogAtProgramEndThreadTest : public live_test::PolledMainWindow,
                                     public ::testing::WithParamInterface<DialogCase> {
protected:
    DialogAtProgramEndThreadTest() { device_.TypeCode = 41; }

    int Writes() const {
        int writes = 0;
        for (const auto& entry : line_.Requests()) writes += entry.request.IsWriteBlock();
        return writes;
    }
};

TEST_P(DialogAtProgramEndThreadTest, OnlyTheUsersOkWritesTheChoice) {
    const DialogCase& c = GetParam();
    PollThread->Start();
    ASSERT_TRUE(WaitUntil([&] { return StateReadSelectors().size() >= 2; }));

    // Plays the user while the dialog's own loop runs.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        user.stop();
        ClickANewChoice(dialog);
        switch (c.end) {
        case DialogEnd::UserPressesOk: test::ClickOn(OkOf(dialog)); break;
        case DialogEnd::ProgramEnds: QCoreApplication::exit(0); break;
        case DialogEnd::LineLost:
            line_.InjectFault(live_test::kDetectorNumber, sim::Fault::BadCrc().OnlyFor(0x02));
            break;
        }
    });
    user.start(1);
    QTimer::singleShot(0, [&] {
        test::ClickOn(c.button(form_));
        // Back on the main screen after an answered dialog: the program goes on
        // until the user ends it.
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(RunEventLoopUntilExit()) << c.name;
    form_.close();

    if (c.end == DialogEnd::UserPressesOk) {
        EXPECT_EQ(Writes(), 1) << c.name;
        EXPECT_TRUE(messages_.Messages().isEmpty()) << c.name;
    } else {
        EXPECT_EQ(Writes(), 0) << c.name << ": nobody confirmed the choice";
    }
    if (c.end == DialogEnd::LineLost) {
        EXPECT_EQ(messages_.Messages(), QStringList{"Communication error. The program will be closed!"}) << c.name;
    }
}

std::vector<DialogCase> Cases() {
    const std::pair<std::string, std::function<QPushButton*(TfrmMain&)>> buttons[] = {
        {"MainScreenLetter", [](TfrmMain& f) { return f.btLitera; }},
        {"MainScreenSpeed", [](TfrmMain& f) { return f.btSpeed; }},
        {"WizardLetter", [](TfrmMain& f) { return f.btStepLetter; }},
        {"WizardSpeed", [](TfrmMain& f) { return f.btStepSpeed; }},
    };
    const std::pair<std::string, DialogEnd> ends[] = {
        {"UserPressesOk", DialogEnd::UserPressesOk},
        {"ProgramEnds", DialogEnd::ProgramEnds},
        {"LineLost", DialogEnd::LineLost},
    };
    std::vector<DialogCase> cases;
    for (const auto& [buttonName, button] : buttons) {
        for (const auto& [endName, end] : ends) cases.push_back({buttonName + "_" + endName, button, end});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogAtProgramEndThreadTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vellora
