/*
 * Checks that the main window's listed push buttons report the hover skin section while the
 * pointer is over them and the rest section otherwise. It also checks that other push buttons stay
 * at rest, that the speed buttons keep their own section, that a disabled button does not light
 * up, and that a freshly built dialog starts at rest. Each test gets a new TfrmMain from the
 * fixture and drives pointer entry and exit through the test helpers before reading SkinSectionOf.
 */
#include "mainwindow/button_looks.h"
#include "mainwindow/tfrm_main.h"
#include "platform/skin/skin.h"
#include "support/mouse_input.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace vellora {
namespace {

using test::PointerEnters;
using test::PointerLeaves;

// The section every listed button reports when no pointer is over it, and the section all other
// push buttons keep even under the pointer.
const QString kRest = QStringLiteral("SCROLLSLIDERH");
// The section a listed, enabled button reports while the pointer is over it.
const QString kHover = QStringLiteral("UPDOWNBTN");

class ButtonLooks : public ::testing::Test {
protected:
    // A disabled button stays at rest under the pointer, so without enabling these six the first
    // test would fail on each of them.
    void SetUp() override {
        // The buttons that start disabled are enabled, as the searches do.
        for (QWidget* w : std::initializer_list<QWidget*>{form.btNext3, form.btSetupWizard3, form.btBack,
                                                           form.btNext2, form.btSetupWizard2, form.btStopSearch}) {
            w->setEnabled(true);
        }
    }

    // EXPECT rather than ASSERT records a missing name, streamed with the failure, and lets the
    // loop go on to the next name.
    QWidget* Find(const char* name) {
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // A member, so each test starts from a new window with no button left hovered by another test.
    TfrmMain form{VelloraBranding()};
};

TEST_F(ButtonLooks, TheListedButtonsLightUpWhileThePointerIsOverThem) {
    for (const char* name :
         {"btStopSearch", "btReSearch", "btSetupWizard2", "btNext2", "btStart", "btNext3", "btSetupWizard3",
          "btLitera", "btSetupWizard", "btARU", "btChangeAddr", "btSpeed", "btBack", "btNextStep", "btEndSetting",
          "btStepChangeAddr", "btStepLetter", "btStepSpeed", "btNext", "btCloseSetting", "btContinue", "btExit"}) {
        QWidget* button = Find(name);
        EXPECT_EQ(SkinSectionOf(button), kRest) << name;
        PointerEnters(button);
        EXPECT_EQ(SkinSectionOf(button), kHover) << name;
        PointerLeaves(button);
        EXPECT_EQ(SkinSectionOf(button), kRest) << name;
    }
}

// Each push button is enabled first, so its rest section here cannot come from being disabled.
TEST_F(ButtonLooks, OtherButtonsKeepTheirSection) {
    for (const char* name : {"btOk", "btCancel", "btStepOk", "btStepCancel", "btTresUp", "btTresDown"}) {
        QWidget* button = Find(name);
        button->setEnabled(true);
        PointerEnters(button);
        EXPECT_EQ(SkinSectionOf(button), kRest) << name;
    }
    for (const char* name : {"sbtSound", "sbtLang", "sbtAboutProgramm", "sbtEnglish"}) {
        PointerEnters(Find(name));
        EXPECT_EQ(SkinSectionOf(Find(name)), QStringLiteral("SPEEDBUTTON")) << name;
    }
}

// The pointer leaves the first button before entering the next, as when it crosses between two
// buttons; only the second may be lit.
TEST_F(ButtonLooks, MovingStraightFromOneButtonToTheNextMovesTheLook) {
    PointerEnters(form.btStart);
    PointerLeaves(form.btStart);
    PointerEnters(form.btNext3);
    EXPECT_EQ(SkinSectionOf(form.btStart), kRest);
    EXPECT_EQ(SkinSectionOf(form.btNext3), kHover);
}

TEST_F(ButtonLooks, ADisabledButtonDoesNotLightUp) {
    form.btNext2->setEnabled(false);
    PointerEnters(form.btNext2);
    EXPECT_EQ(SkinSectionOf(form.btNext2), kRest);
}

// Each use of a dialog makes a new one; its button starts at rest, whatever
// the last one's pointer did.
TEST(ButtonLooksInDialogs, ANewDialogInstanceStartsAtRest) {
    // Each call builds a separate dialog with one hover-looking button, so the second dialog
    // shares no widget with the first.
    const auto makeDialog = [] {
        auto dialog = std::make_unique<QDialog>();
        auto* ok = new PushButton(dialog.get());
        ok->setObjectName(QStringLiteral("btOK"));
        InstallHoverLook(ok);
        return dialog;
    };
    auto first = makeDialog();
    PointerEnters(first->findChild<PushButton*>());
    ASSERT_EQ(SkinSectionOf(first->findChild<PushButton*>()), kHover);
    // The first dialog is destroyed while its button is still hovered; the second must still start
    // at rest.
    first.reset();
    auto second = makeDialog();
    EXPECT_EQ(SkinSectionOf(second->findChild<PushButton*>()), kRest);
}

}  // namespace
}  // namespace vellora
