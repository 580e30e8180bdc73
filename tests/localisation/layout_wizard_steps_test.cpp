/*
 * Checks WizardStepRules, which place the wizard's step screen: the hint, the step title, the
 * navigation buttons, the step panels and their value rows. Each test starts from WizardScreen,
 * which is the design model with sPanel6 set 140 high and may be maximized. The test then changes
 * a size or the language, runs the rules through RunArea and compares places. Some tests run the
 * rules several times on one model, so a run that starts from controls already placed must give
 * the same result.
 */
#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// The wizard screen as the frame leaves it in a window of the design size.
LayoutModel WizardScreen(bool maximized = false) {
    LayoutModel m = DesignModel();
    m.window.maximized = maximized;
    // The value-row places expected below assume this 140 px number row.
    m.At(sPanel6).height = 140;
    return m;
}

TEST(LayoutWizardSteps, EnglishAtTheDesignSize) {
    LayoutModel m = WizardScreen();
    RunArea(m, WizardStepRules());
    // All five buttons share top 403, and all five step panels share the place 123, 120.
    ExpectPlaced(m, {
        {lbHint, Top, 72}, {lbStep, Top, 11},
        {btBack, Top, 403}, {btNextStep, Top, 403}, {btContinue, Top, 403}, {btEndSetting, Top, 403},
        {btExit, Top, 403},
        {PanelAddress, Left, 123}, {PanelAddress, Top, 120}, {PanelLetter, Left, 123}, {PanelLetter, Top, 120},
        {PanelSpeed, Left, 123}, {PanelSpeed, Top, 120}, {PanelNumberChange, Left, 123},
        {PanelNumberChange, Top, 120}, {PanelRxPower, Left, 123}, {PanelRxPower, Top, 120},
        {stStepRxPower, Left, 181}, {stStepLetter, Left, 181}, {edStepAddr, Left, 181},
        {lbStepRxPower, Left, 64}, {lbStepLetter, Left, 64}, {lbStepAddr2, Left, 16},
        {btStepLetter, Top, 141}, {btStepSpeed, Top, 141}, {btStepChangeAddr, Top, 141},
        {btStepOk, Top, 141}, {btStepCancel, Top, 141},
        {btStepLetter, Left, 80}, {btStepSpeed, Left, 80}, {btStepChangeAddr, Left, 80},
        {stStepSpeed, Left, 171}, {lbStepSpeed3, Left, 276},  // 320 * 0.85 falls a hair short of 272
        // The value row over a number row 140 high and a 33 px combo box.
        {cbStepAddress, Top, 72}, {stStepRxPower, Top, 72}, {stStepLetter, Top, 72}, {edStepAddr, Top, 72},
        {lbStepSpeed, Top, 72}, {lbStepAddress, Top, 76}, {lbStepRxPower, Top, 76}, {lbStepAddr2, Top, 74},
        {lbStepLetter, Top, 76}, {stStepSpeed, Top, 76},
        {lbStepRxPower2, Left, -120},
    });
}

// The list keeps to its panel's right edge on every pass, and its caption,
// centred in the space left of it, stays clear of it up to 224 px.
TEST(LayoutWizardSteps, DetectorChoiceListKeepsOnePlaceClearOfItsCaption) {
    // The cases 223 and 224 bracket the widest caption that still keeps clear of the list.
    for (const int captionWidth : {40, 151, 223, 224}) {
        SCOPED_TRACE(captionWidth);
        LayoutModel m = WizardScreen();
        m.At(lbStepAddress).width = captionWidth;
        // Three passes on the same model check that the list does not drift when the rules start
        // from their own earlier output.
        for (int pass = 1; pass <= 3; ++pass) {
            RunArea(m, WizardStepRules());
            ASSERT_EQ(m.L(cbStepAddress), 240) << pass;
        }
        // The list's right edge stays 5 px inside its panel.
        EXPECT_EQ(m.L(cbStepAddress) + m.W(cbStepAddress), m.W(PanelAddress) - 5);
        EXPECT_GT(m.L(lbStepAddress), 0);
        // The caption must start inside the panel and end at or before the list's left edge, 240.
        EXPECT_LE(m.L(lbStepAddress) + captionWidth, m.L(cbStepAddress));
    }
}

TEST(LayoutWizardSteps, MaximizedCentresHintAndButtonsAsOneGroup) {
    struct Case {
        int stepPanelHeight, hintTop, buttonTop;
    };
    const Case cases[] = {{700, 178, 543}, {440, 49, 414}};  // 440: the group does not fit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepPanelHeight);
        LayoutModel m = WizardScreen(true);
        // Only the step panel's height changes between cases; every other control keeps its design
        // size.
        m.At(PanelStep).height = c.stepPanelHeight;
        RunArea(m, WizardStepRules());
        ExpectPlaced(m, {{lbHint, Top, c.hintTop}, {btBack, Top, c.buttonTop}, {btNextStep, Top, c.buttonTop},
                         {btContinue, Top, c.buttonTop}, {btEndSetting, Top, c.buttonTop},
                         {btExit, Top, c.buttonTop}});
    }
}

TEST(LayoutWizardSteps, FactorsAndHalvingAtTheEdges) {
    LayoutModel m = WizardScreen();
    m.At(PanelStep).height = 452;  // 400 below the bevel: 0.95 lies just below
    m.At(sPanel6).height = 138;    // a third of 46
    m.At(lbStepAddress2).height = 69;
    RunArea(m, WizardStepRules());
    // This is two pixels above the 403 the buttons get at the design size.
    EXPECT_EQ(m.T(btNextStep), 401);
    // With a 138 px number row and a 69 px caption, both second captions land at 145.
    EXPECT_EQ(m.T(lbStepAddress2), 145);
    EXPECT_EQ(m.T(lbStepLetter2), 145);
}

TEST(LayoutWizardSteps, CaptionsPerLanguage) {
    struct Case {
        Language language;
        int letterCaptionTop, letterCaptionLeft, speedCaptionTop;
    };
    // Only French moves the letter caption left, to 29. French and Czech lift the speed caption to
    // 52. German lifts only the letter caption, to 66.
    const Case cases[] = {
        {Language::English, 76, 64, 72}, {Language::Russian, 76, 64, 72}, {Language::German, 66, 64, 72},
        {Language::French, 66, 29, 52}, {Language::Czech, 76, 64, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        LayoutModel m = WizardScreen();
        RunArea(m, WizardStepRules(), c.language);
        ExpectPlaced(m, {{lbStepLetter, Top, c.letterCaptionTop}, {lbStepLetter, Left, c.letterCaptionLeft},
                         {lbStepSpeed, Top, c.speedCaptionTop}});
    }
}

TEST(LayoutWizardSteps, OnlyGermanPlacesTheSpeedCaptionsLeft) {
    // One model is reused across the three languages, so each run starts from the places the run
    // before it left.
    LayoutModel m = WizardScreen();
    RunArea(m, WizardStepRules(), Language::English);
    EXPECT_EQ(m.L(lbStepSpeed), 34);
    RunArea(m, WizardStepRules(), Language::German);
    // Here German gives 6, against 34 for English.
    EXPECT_EQ(m.L(lbStepSpeed), 6);
    RunArea(m, WizardStepRules(), Language::Czech);
    // Czech also gives 6.
    EXPECT_EQ(m.L(lbStepSpeed), 6);
}

}  // namespace
}  // namespace vellora::layout
