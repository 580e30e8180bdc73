#include "mainwindow/tfrm_main.h"
#include "support/mouse_input.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using test::ClickOn;
using test::PressOn;

// Every screen of the window shown at once, the language panel open: a click
// then either closes the panel or leaves it, by what the clicked control is
// bound to.
class LanguagePanelCloser : public ::testing::Test {
protected:
    void SetUp() override {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form.sPanel1, form.sPanel4, form.sPanel5, form.sPanel3, form.sPanel2, form.PanelStep,
                 form.PanelSetup, form.PanelAddress, form.PanelNumberChange, form.PanelLetter, form.PanelSpeed,
                 form.PanelRxPower, form.PanelUst, form.sPanel17}) {
            w->show();
        }
        form.show();
        OpenPanel();
    }

    void OpenPanel() {
        form.sPanel13->show();
        form.LanguagePanelShown = true;
    }

    QWidget* Find(const char* name) {
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    bool PanelOpen() const {
        EXPECT_EQ(form.LanguagePanelShown, !form.sPanel13->isHidden());
        return form.LanguagePanelShown;
    }

    TfrmMain form{VelloraBranding()};
};

TEST_F(LanguagePanelCloser, AClickOnABoundPanelOrCaptionClosesIt) {
    for (const char* name :
         {"sPanel1", "sPanel3", "sPanel4", "sPanel5", "sPanel6", "sPanel7", "sPanel8", "sPanel11", "PanelAddress",
          "PanelLetter", "PanelSpeed", "PanelRxPower", "lbStatus", "lbAddress", "lbAddress2", "lbLetter",
          "lbRxPower", "lbRxPower2", "lbSpeed", "lbSpeed2", "lbSpeed3", "lbAddr", "lbAddr2", "lbARUValue",
          "lbARUValue2", "lbARUValue3", "lbTreshold_new", "lbStepAddress", "lbStepAddress2", "lbStepRxPower",
          "lbStepRxPower2", "lbStepLetter", "lbStepLetter2", "lbStepSpeed", "lbStepSpeed2", "lbStepSpeed3",
          "lbStepAddr", "lbStepAddr2", "sPanel12", "sLabel1", "sPanel14", "sPanel16", "PanelNumberChange",
          "sPanel15", "sLabel7", "sPanel18", "sLabel2", "lbState"}) {
        OpenPanel();
        ClickOn(Find(name), QPoint(0, 0));
        EXPECT_FALSE(PanelOpen()) << name;
    }
}

TEST_F(LanguagePanelCloser, APressOnABarGraphSegmentOrTheStatusFieldClosesIt) {
    for (const char* name : {"shUst1", "shUst10", "shUst80", "shAlarm1", "shAlarm2", "shStatus"}) {
        OpenPanel();
        PressOn(Find(name), QPoint(1, 1));
        EXPECT_FALSE(PanelOpen()) << name;
    }
}

// Qt hands a click that a control leaves unaccepted on to its parent; these
// controls lie on bound panels and still must not close the panel.
TEST_F(LanguagePanelCloser, AClickOnAnUnboundControlLeavesItOpen) {
    for (const char* name :
         {"btLitera", "btSetupWizard", "btARU", "btStart", "cbAddress", "cbComPort", "edAddress", "PaintBox1",
          "cZone1", "imSlider", "imScale1", "shState", "Image3", "StatusBar1", "stLetter", "stSpeed", "lbPercent40",
          "sbtAboutProgramm", "StepPaintBox1", "imStepSlider", "imUstScale", "lb0", "stStepUst", "cbStepAddress",
          "btStepLetter", "lbHint", "lbStep", "sBevel1", "lbComPort"}) {
        QWidget* control = Find(name);
        control->disconnect();  // what its own handler does is not under test here
        ClickOn(control, QPoint(1, 1));
        EXPECT_TRUE(PanelOpen()) << name;
    }
}

TEST_F(LanguagePanelCloser, AClickWhileItIsClosedChangesNothing) {
    form.sPanel13->hide();
    form.LanguagePanelShown = false;
    ClickOn(form.sPanel5);
    PressOn(form.UstSegments[5], QPoint(1, 1));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(form.sPanel5->isHidden());
}

}  // namespace
}  // namespace vellora
