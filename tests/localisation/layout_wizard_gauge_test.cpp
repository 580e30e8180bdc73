/*
 * Checks the wizard's gauge area rules. Each test builds the design-size model, changes a few
 * sizes, runs WizardGaugeRules through RunArea and compares the left and top places that result.
 * The cases cover the design size in every language, gauge heights that are multiples of fifteen,
 * negative places from a panel too small for its contents, and threshold captions of several
 * widths.
 */
#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

TEST(LayoutWizardGauge, AtTheDesignSizeInEveryLanguage) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        LayoutModel m = DesignModel();
        RunArea(m, WizardGaugeRules(), language);
        // At the design size the gauge, its paint box and the threshold line all start at left
        // 233. The percent labels stand 70 apart in top from 36 down to 316, then 60 more to the
        // 10 label. The 100 label stands 15 px left of the others.
        ExpectPlaced(m, {
            {cStepZone1, Left, 233}, {cStepZone1, Top, 52}, {StepPaintBox1, Left, 233}, {StepPaintBox1, Top, 52},
            {imTresStep, Left, 233}, {imTresStep, Top, 145}, {lbStepTres_new, Left, 366}, {lbStepTres_new, Top, 127},
            {imStepSlider, Left, 230},
            {lbStepPercent10, Left, 170}, {lbStepPercent20, Left, 170}, {lbStepPercent40, Left, 170},
            {lbStepPercent60, Left, 170}, {lbStepPercent80, Left, 170}, {lbStepPercent100, Left, 155},
            {lbStepPercent10, Top, 376}, {lbStepPercent20, Top, 316}, {lbStepPercent40, Top, 246},
            {lbStepPercent60, Top, 176}, {lbStepPercent80, Top, 106}, {lbStepPercent100, Top, 36},
            {imStepScale1, Left, 207}, {imStepScale2, Left, 207}, {imStepScale3, Left, 207},
            {imStepScale4, Left, 207}, {imStepScale5, Left, 207},
            {imStepScale1, Top, 334}, {imStepScale2, Top, 268}, {imStepScale3, Top, 198},
            {imStepScale4, Top, 128}, {imStepScale5, Top, 58},
            {lbStepPercent, Left, 200}, {lbStepPercent, Top, 23},
        });
        // The rules move the slider only sideways, so its top stays where the design put it.
        EXPECT_EQ(m.T(imStepSlider), DesignGeometry(imStepSlider).top);
    }
}

TEST(LayoutWizardGauge, ThresholdLineAtHeightsThatAreMultiplesOfFifteen) {
    struct Case {
        int gaugeHeight, gaugeTop, lineTop;
    };
    const Case cases[] = {
        {345, 55, 146},  // exact 147
        {360, 47, 142},  // exact 143
        {350, 52, 145},
    };
    for (const Case& c : cases) {
        LayoutModel m = DesignModel();
        m.At(cStepZone1).height = c.gaugeHeight;
        // A panel of 2 * gaugeTop + gaugeHeight leaves gaugeTop above and below the gauge, so a
        // centred gauge lands at gaugeTop. For 345 the panel is 455, and (455 - 345) / 2 = 55.
        m.At(PanelSetup).height = 2 * c.gaugeTop + c.gaugeHeight;
        RunArea(m, WizardGaugeRules());
        ASSERT_EQ(m.T(cStepZone1), c.gaugeTop);
        EXPECT_EQ(m.T(imTresStep), c.lineTop) << c.gaugeHeight;
        // At every height the caption stays 18 px above the line.
        EXPECT_EQ(m.T(lbStepTres_new), c.lineTop - 18);
    }
}

TEST(LayoutWizardGauge, NegativePlacesTruncateAndHalveTowardZero) {
    LayoutModel m = DesignModel();
    m.At(PanelSetup) = {450, 46, 89, 100};
    m.At(lbStepPercent).width = 20;
    m.At(lbStepPercent10).height = 33;
    RunArea(m, WizardGaugeRules());
    // C++ division truncates toward zero, so an odd negative span halves upward; for example, -251
    // / 2 gives -125 rather than -126.
    ExpectPlaced(m, {{cStepZone1, Left, -5}, {cStepZone1, Top, -125}, {imTresStep, Top, -31},
                     {lbStepTres_new, Top, -49}});
    EXPECT_EQ(m.L(lbStepPercent), m.L(imStepScale1) - 6);
    // Even with a 33 px label, the 10 label's top stays 26 px above the gauge's bottom edge.
    EXPECT_EQ(m.T(cStepZone1) + m.H(cStepZone1) - m.T(lbStepPercent10), 26);

    // The panel is widened on the same model and the rules run again, and the gauge must come back
    // to a positive left of 232.
    m.At(PanelSetup).width = 565;
    RunArea(m, WizardGaugeRules());
    EXPECT_EQ(m.L(cStepZone1), 232);
}

TEST(LayoutWizardGauge, CaptionEndsAtTheLinesRightEndWhateverItsWidth) {
    for (const int captionWidth : {60, 97, 180}) {
        LayoutModel m = DesignModel();
        m.At(lbStepTres_new).width = captionWidth;
        RunArea(m, WizardGaugeRules());
        // The caption's right edge is held 230 px right of the line's left. For a 97 px caption
        // this gives 233 + 230 - 97 = 366, the left the design-size test expects.
        EXPECT_EQ(m.L(lbStepTres_new) + captionWidth, m.L(imTresStep) + 230) << captionWidth;
    }
}

}  // namespace
}  // namespace vellora::layout
