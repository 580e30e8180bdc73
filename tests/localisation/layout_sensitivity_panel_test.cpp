/*
 * Runs the sensitivity panel rules on a design model whose panel and header are set as the frame
 * would size them. The tests check, at a given width, the gauge and its scale labels, the
 * threshold caption's Left per language, the shift of the whole group when maximized, and
 * truncation and centring at extreme sizes.
 */
#include "layout_test_support.h"

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

// Geometry is given as left, top, width, height. The header is inset by 1 px on every side of the
// panel: width - 2 wide and 30 high.
LayoutModel SensitivityPanel(int width, bool maximized = false) {
    LayoutModel m = DesignModel();
    m.window.maximized = maximized;
    m.At(sPanel3) = {320, 46, width, 454};
    m.At(sPanel18) = {1, 1, width - 2, 30};
    return m;
}

TEST(LayoutSensitivityPanel, EnglishAtTheDesignWidth) {
    LayoutModel m = SensitivityPanel(375);
    RunArea(m, SensitivityPanelRules());
    ExpectPlaced(m, {
        {cZone1, Left, 121}, {cZone1, Top, 67}, {PaintBox1, Left, 121}, {PaintBox1, Top, 67},
        {lbPercent10, Top, 391}, {lbPercent20, Top, 331}, {lbPercent40, Top, 261},
        {lbPercent60, Top, 191}, {lbPercent80, Top, 121}, {lbPercent100, Top, 51},
        {lbPercent100, Left, 48}, {lbPercent10, Left, 62}, {lbPercent20, Left, 62}, {lbPercent40, Left, 62},
        {lbPercent60, Left, 62}, {lbPercent80, Left, 62},
        {imScale1, Left, 99}, {imScale2, Left, 99}, {imScale3, Left, 99}, {imScale4, Left, 99}, {imScale5, Left, 99},
        {imScale1, Top, 349}, {imScale2, Top, 283}, {imScale3, Top, 213}, {imScale4, Top, 143}, {imScale5, Top, 73},
        {lbPercent, Left, 92}, {lbPercent, Top, 38}, {imSlider, Left, 118},
        {Image2, Left, 121}, {Image2, Top, 160}, {lbTreshold, Left, 229}, {lbTreshold, Top, 142},
        {tbTreshold, Left, 256}, {btTresUp, Left, 256}, {btTresDown, Left, 256}, {stTreshold, Left, 249},
        {btTresUp, Top, 95}, {btTresDown, Top, 333}, {stTreshold, Top, 53}, {lbTreshold_new, Top, 30},
        {stValue, Top, 7}, {Label4, Top, 64}, {Label1, Left, 321}, {pbWaitTres, Left, 112},
        {sLabel2, Left, 35}, {sLabel2, Top, 2},
    });
    // The pass never sets the slider's Top nor the never-shown caption's Left.
    EXPECT_EQ(m.T(imSlider), DesignGeometry(imSlider).top);
    // The design value is expected to survive here, because no rule writes these two properties.
    EXPECT_EQ(m.L(lbTreshold_new), DesignGeometry(lbTreshold_new).left);
}

// Each case gives a panel width, the maximized flag and the expected threshold caption Left for
// English, German and French. Russian and Czech fall to the English column, and German always
// stands 5 px right of English.
TEST(LayoutSensitivityPanel, ThresholdCaptionPerLanguage) {
    struct Case {
        int panelWidth;
        bool maximized;
        int english, german, french;
    };
    const Case cases[] = {
        // French stands where English does: further left it would lie on the gauge.
        {375, false, 229, 234, 229},
        {800, false, 598, 603, 598},  // 0.87 lies just below: not 599
        {400, false, 250, 255, 250},
        {800, true, 446, 451, 446},
        {50, false, -53, -48, -53},  // a real value below zero truncates toward zero
    };
    for (const Case& c : cases) {
        for (Language language : kLanguages) {
            SCOPED_TRACE(std::to_string(c.panelWidth) + (c.maximized ? " maximized " : " ") + LanguageName(language));
            LayoutModel m = SensitivityPanel(c.panelWidth, c.maximized);
            RunArea(m, SensitivityPanelRules(), language);
            // Any language other than German or French uses the English expectation.
            const int expected = language == Language::German   ? c.german
                                 : language == Language::French ? c.french
                                                                 : c.english;
            EXPECT_EQ(m.L(lbTreshold), expected);
        }
    }
}

// At width 800, maximizing moves lbPercent100 from 104 to 260 and cZone1 from 177 to 333. That is
// the same 156 px for both, so the group moves as one block.
TEST(LayoutSensitivityPanel, MaximizedCentresTheGroupAsOneBlock) {
    LayoutModel normal = SensitivityPanel(800);
    RunArea(normal, SensitivityPanelRules());
    ExpectPlaced(normal, {{lbPercent100, Left, 104}, {cZone1, Left, 177}});

    LayoutModel m = SensitivityPanel(800, true);
    RunArea(m, SensitivityPanelRules());
    ExpectPlaced(m, {{lbPercent100, Left, 260}, {lbPercent10, Left, 274}, {cZone1, Left, 333},
                     {Image2, Left, 333}, {imSlider, Left, 330}, {tbTreshold, Left, 468}});

    LayoutModel narrow = SensitivityPanel(270, true);
    RunArea(narrow, SensitivityPanelRules());
    // A maximized panel narrower than the group gives a negative Left, with no clamping.
    EXPECT_EQ(narrow.L(lbPercent100), -4);
}

// A line wider than the panel is centred to a negative Left. A taller gauge in a taller panel
// moves the threshold line and its caption along with the gauge's Top.
TEST(LayoutSensitivityPanel, LineAndCentringAtTheEdges) {
    LayoutModel m = SensitivityPanel(375);
    m.At(sLabel2).width = 400;
    m.At(cZone1).height = 345;
    // 345 + 140 - 30 = 455 high.
    m.At(sPanel3).height = 345 + 140 - 30;  // puts the 345-high gauge at Top 70
    RunArea(m, SensitivityPanelRules());
    EXPECT_EQ(m.L(sLabel2), -13);
    EXPECT_EQ(m.T(cZone1), 70);
    EXPECT_EQ(m.T(Image2), 161);  // one above the exact 162
    EXPECT_EQ(m.T(lbTreshold), 143);
}

}  // namespace
}  // namespace vellora::layout
