// The window frame: the columns' heights down to the status line, the rows of
// the left column and of the settings panel, the sensitivity panel's place,
// the horizontal frame in the normal and the maximized window, and the tool
// bar's logo with the state and status texts.

#include "localisation/layout/layout_rule.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;

// The rows take fractions of the settings panel's height, so that each row of
// the left column lines up with its partner across the screen.
int HeaderBandHeight(const M& m) { return Trunc(m.H(sPanel2) * Factor(0.066)); }
int ShortRowHeight(const M& m) { return Trunc(m.H(sPanel2) * Factor(0.31)); }
int TallRowHeight(const M& m) { return Trunc(m.H(sPanel2) * Factor(0.312) + 1.0); }
int HiddenPanelHeight(const M& m) { return Trunc(m.H(sPanel2) * Factor(0.47)); }
int Margin(const M& m) { return Trunc(m.W(sPanel3) * Factor(0.25)); }

constexpr Rule kRules[] = {
    // Every column reaches from its Top down to the status line.
    {2, {sPanel2, Height}, [](const M& m) { return m.T(sPanel4) - m.T(sPanel2); }},
    {3, {sPanel5, Height}, [](const M& m) { return m.T(sPanel4) - m.T(sPanel5); }},
    {4, {PanelStep, Height}, [](const M& m) { return m.T(sPanel4) - m.T(sPanel5); }},
    {5, {PanelSetup, Height}, [](const M& m) { return m.T(sPanel4) - m.T(sPanel5); }},

    // The logo stands at the state shape's right end; the second firm's logo
    // is flush with it.
    {6, {Image3, Left}, [](const M& m) { return m.L(shState) + m.W(shState) - m.W(Image3) - 3; },
     When::FirstBranding},
    {6, {Image3, Left}, [](const M& m) { return m.L(shState) + m.W(shState) - m.W(Image3); },
     When::SecondBranding},

    // Settings panel: header band, alignment row, speed row, number-change row.
    {7, {sPanel10, Height}, HiddenPanelHeight},
    {8, {sPanel11, Height}, TallRowHeight},
    {9, {sPanel14, Height}, ShortRowHeight},
    {10, {sPanel15, Height}, HeaderBandHeight},
    {11, {sPanel16, Height}, TallRowHeight},
    {12, {sPanel9, Height}, HiddenPanelHeight},
    {13, {sPanel15, Top}, [](const M&) { return 0; }},
    {14, {sPanel14, Top}, [](const M& m) { return m.H(sPanel15); }},
    {15, {sPanel11, Top}, [](const M& m) { return m.H(sPanel14) + m.H(sPanel15); }},
    {16, {sPanel16, Top}, [](const M& m) { return m.H(sPanel11) + m.H(sPanel14) + m.H(sPanel15); }},

    // Left column: header band, number row, wizard row, letter row.
    {17, {sPanel6, Height}, ShortRowHeight},
    {18, {sPanel7, Height}, TallRowHeight},
    {19, {sPanel12, Height}, HeaderBandHeight},
    {20, {sPanel8, Height}, TallRowHeight},
    {21, {sPanel12, Top}, [](const M&) { return 0; }},
    {22, {sPanel6, Top}, [](const M& m) { return m.H(sPanel12); }},
    {23, {sPanel7, Top}, [](const M& m) { return m.H(sPanel6) + m.H(sPanel12); }},
    {24, {sPanel8, Top}, [](const M& m) { return m.H(sPanel7) + m.H(sPanel6) + m.H(sPanel12); }},

    // The three header bands line up; the sensitivity panel starts under the
    // tool bar.
    {25, {sPanel18, Height}, [](const M& m) { return m.H(sPanel15); }},
    {105, {sPanel3, Top}, [](const M& m) { return m.H(sPanel1); }},
    {106, {sPanel3, Height}, [](const M& m) { return m.T(sPanel4) - m.T(sPanel3); }},

    // The normal frame: no margins, the left column and the step panel at the
    // left edge, the settings panel at the right, the sensitivity panel between.
    {214, {pnLeft, Width}, [](const M&) { return 0; }},
    {215, {pnRight, Width}, [](const M&) { return 0; }},
    {216, {PanelStep, Left}, [](const M& m) { return m.W(pnLeft); }},
    {217, {PanelSetup, Left}, [](const M& m) { return m.W(pnLeft) + m.W(PanelStep); }},
    {218, {PanelSetup, Width}, [](const M& m) { return m.L(pnRight) - m.W(PanelStep); }},
    {219, {sPanel5, Left}, [](const M& m) { return m.W(pnLeft); }},
    {220, {sPanel2, Left}, [](const M& m) { return m.window.outerWidth - m.W(pnRight) - m.W(sPanel5); }},
    {221, {sPanel3, Left}, [](const M& m) { return m.L(sPanel5) + m.W(sPanel5); }},
    {222, {sPanel3, Width}, [](const M& m) { return m.L(sPanel2) - m.L(sPanel3); }},

    // Maximized, the main screen narrows to its middle: each margin takes a
    // quarter of the normal sensitivity panel's width.
    {245, {pnLeft, Width}, Margin, When::MaximizedOnly},
    {246, {pnRight, Width}, Margin, When::MaximizedOnly},
    {247, {PanelStep, Left}, [](const M& m) { return m.W(pnLeft); }, When::MaximizedOnly},
    {248, {PanelSetup, Left}, [](const M& m) { return m.W(pnLeft) + m.W(PanelStep); }, When::MaximizedOnly},
    {249, {PanelSetup, Width}, [](const M& m) { return m.L(pnRight) - m.W(PanelStep) - m.W(pnLeft); },
     When::MaximizedOnly},
    {250, {sPanel5, Left}, [](const M& m) { return m.W(pnLeft); }, When::MaximizedOnly},
    {251, {sPanel2, Left}, [](const M& m) { return m.window.outerWidth - m.W(pnRight) - m.W(sPanel5); },
     When::MaximizedOnly},
    {252, {sPanel3, Left}, [](const M& m) { return m.L(sPanel5) + m.W(sPanel5); }, When::MaximizedOnly},
    {253, {sPanel3, Width}, [](const M& m) { return m.L(sPanel2) - m.L(sPanel3); }, When::MaximizedOnly},
    // The transmitter-only notice stands right of the left column, which a
    // maximized window moves in from the edge.
    {{253, 'a'}, {lbOnlyTX, Left}, [](const M& m) { return m.L(sPanel5) + m.W(sPanel5) + 20; }},

    // Tool bar and status line texts. The state text is centred on the whole
    // tool bar: the shape plus its three 40-pixel buttons.
    {345, {Image3, Top}, [](const M& m) { return Half(m.H(shState) - m.H(Image3)) + 1; }},
    {346, {lbState, Left}, [](const M& m) { return Half(m.W(shState) + m.W(sbtLang) * 3 - m.W(lbState)); }},
    {347, {lbStatus, Left}, [](const M& m) { return Half(m.W(shStatus) - m.W(lbStatus)); }},
};

}  // namespace

std::span<const Rule> FrameRules() { return kRules; }

}  // namespace vellora::layout
