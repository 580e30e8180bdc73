/*
 * Runs the layout against the real TfrmMain widget instead of a model alone. The fixture builds
 * the form with a branding and shows the docked panels. Resize sizes the form and docks its
 * children. Snapshot reads the form's geometry into a LayoutModel through LayoutWindow. The tests
 * compare what ArrangeLayout does to the form with what RunLayoutPass computes on a snapshot, and
 * check what a pass leaves alone and what start-up shapes.
 */
#include "layout_test_support.h"

#include "localisation/layout/arrange_layout.h"
#include "localisation/layout/layout_window.h"
#include "mainwindow/tfrm_main.h"
#include "platform/widgets/docking.h"

#include <QWidget>

namespace vellora::layout {
namespace {

using namespace testing;
using enum Ctl;
using enum Prop;

class LayoutOnTheWindow : public ::testing::Test {
protected:
    // The default branding is used unless a derived fixture passes another one, as
    // SecondBrandingLayout does.
    explicit LayoutOnTheWindow(const Branding& branding = VelloraBranding()) : form_(branding) {
        // The window docks only the controls whose own Visible flag is set;
        // show the docked ones as the main screen and the alignment view do.
        for (QWidget* docked : {static_cast<QWidget*>(form_.sPanel1), static_cast<QWidget*>(form_.sPanel4),
                                static_cast<QWidget*>(form_.PanelUst)}) {
            docked->show();
        }
    }

    // Realign must follow the resize, because an unshown form does not dock on its own, and
    // snapshots would otherwise read stale docked sizes.
    void Resize(int width, int height) {
        form_.resize(width, height);
        Realign(&form_);  // an unshown window docks its children only when told
    }

    LayoutModel Snapshot(bool maximized) { return LayoutWindow(form_).Snapshot(maximized, form_.branding().id); }

    // Every control the window has, as a snapshot reads it.
    void ExpectWindowMatches(const LayoutModel& expected, bool maximized, const std::string& context) {
        const LayoutWindow window(form_);
        const LayoutModel actual = window.Snapshot(maximized, form_.branding().id);
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const Ctl c = static_cast<Ctl>(i);
            // Controls that LayoutWindow cannot map return null and are skipped, so the comparison
            // covers only widgets the form has.
            if (window.Control(c) != nullptr) {
                EXPECT_EQ(actual.At(c), expected.At(c)) << ControlName(c) << " " << context;
            }
        }
    }

    TfrmMain form_;
};

// For each state and language, the expected layout is computed from a snapshot of the form as it
// stands, before ArrangeLayout changes it. The form carries its changes into the next language, so
// each comparison starts from the previous language's result.
TEST_F(LayoutOnTheWindow, WindowTakesThePlacesTheRulesCompute) {
    const struct {
        int width, height;
        bool maximized;
    } states[] = {{kDesignClientWidth, kDesignClientHeight, false}, {1920, 1080, true}};
    for (const auto& state : states) {
        Resize(state.width, state.height);
        for (Language language : kLanguages) {
            const std::string context =
                std::to_string(state.width) + (state.maximized ? " maximized " : " ") + LanguageName(language);
            LayoutModel expected = Snapshot(state.maximized);
            RunLayoutPass(expected, static_cast<int>(language));
            ArrangeLayout(form_, static_cast<int>(language), state.maximized);
            ExpectWindowMatches(expected, state.maximized, context);
        }
    }
}

// Only the manual search group reads where the previous pass left it, and it
// settles on the second pass: from then on a pass changes nothing.
TEST_F(LayoutOnTheWindow, ASettledLayoutOnTheWindowStaysPut) {
    // Two passes settle the manual search group, and a third must then leave every mapped control
    // where the snapshot found it.
    Resize(1280, 800);
    for (const bool maximized : {false, true}) {
        ArrangeLayout(form_, 3, maximized);
        ArrangeLayout(form_, 3, maximized);
        const LayoutModel once = Snapshot(maximized);
        ArrangeLayout(form_, 3, maximized);
        ExpectWindowMatches(once, maximized, maximized ? "maximized" : "normal");
    }
}

// The before snapshot reads the form as not maximized and the after snapshot as maximized. The
// form keeps 1400 x 900, so passing maximized to ArrangeLayout does not resize the window.
TEST_F(LayoutOnTheWindow, PassLeavesSliderTopsSegmentHeightsAndVisibilityAlone) {
    Resize(1400, 900);
    const LayoutModel before = Snapshot(false);
    const bool scaleHidden = form_.imUstScale->isHidden();
    ArrangeLayout(form_, 0, true);
    const LayoutModel after = Snapshot(true);
    EXPECT_EQ(after.T(imSlider), before.T(imSlider));
    EXPECT_EQ(after.T(imStepSlider), before.T(imStepSlider));
    // The segments are the PanelUst children; the pass must not change any of their heights.
    for (Ctl segment : before.PanelUstChildren()) {
        EXPECT_EQ(after.H(segment), before.H(segment)) << ControlName(segment);
    }
    EXPECT_EQ(form_.imUstScale->isHidden(), scaleHidden);
    EXPECT_EQ(form_.size(), QSize(1400, 900));
}

// After start-up shaping, the n-th bar graph segment in PanelUst's child order is 6 + 4n high, and
// there are 80 of them. Each threshold line sits 93 below its gauge's Top and each caption 75
// below it.
TEST_F(LayoutOnTheWindow, StartUpShapesTheSegmentsAndPlacesTheThresholdLines) {
    ShapeBarGraphSegments(form_);
    PlaceThresholdLines(form_);
    const LayoutModel m = Snapshot(false);
    int n = 0;
    for (Ctl child : m.PanelUstChildren()) {
        if (IsBarGraphSegment(child)) {
            ++n;
            EXPECT_EQ(m.H(child), 6 + 4 * n) << ControlName(child);
        }
    }
    EXPECT_EQ(n, 80);
    ExpectPlaced(m, {{Image2, Top, m.T(cZone1) + 93}, {lbTreshold, Top, m.T(cZone1) + 75},
                     {imTresStep, Top, m.T(cStepZone1) + 93}, {lbStepTres_new, Top, m.T(cStepZone1) + 75}});
}

class SecondBrandingLayout : public LayoutOnTheWindow {
protected:
    SecondBrandingLayout() : LayoutOnTheWindow(TessaroBranding()) {}
};

// With the second branding, the logo's right edge must line up with shState's right edge after a
// pass at the design size.
TEST_F(SecondBrandingLayout, LogoIsFlushWithTheStateShape) {
    Resize(kDesignClientWidth, kDesignClientHeight);
    ArrangeLayout(form_, 0, false);
    EXPECT_EQ(form_.Image3->x() + form_.Image3->width(), form_.shState->x() + form_.shState->width());
}

}  // namespace
}  // namespace vellora::layout
