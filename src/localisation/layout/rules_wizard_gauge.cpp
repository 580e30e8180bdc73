// The wizard's sensitivity gauge: centred in the setup panel, with its percent
// scale built leftward from it and the threshold line's caption ending at the
// line's right end in every language.

#include "localisation/layout/layout_rule.h"
#include "liveview/sensitivity_display.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;

// The 20–80 % labels share the 10 % label's Left. Rule 315 puts that label its own width plus 10
// px left of cStepZone1. With the zone at Left 200 and a 30 px label, the column starts at 160,
// and rule 320 puts the 100 % label 15 px further left, at 145.
int SameAsLabel10(const M& m) { return m.L(lbStepPercent10); }
// Every scale image copies imStepScale1's Left, which puts scale 1's right edge 9 px inside the 10
// % label's right edge. With that label at 160 and 30 px wide, a 12 px scale starts at 160 + 30 −
// 12 − 9 = 169. lbStepPercent is then centred over it by rule 325.
int SameAsScale1(const M& m) { return m.L(imStepScale1); }

// The gauge hangs off cStepZone1: Left entries chain from its Left, and Top entries from its Top.
// The 10 % label sits near the zone's bottom, and each higher label steps up 60 px and then 70 px.
// With the zone at Top 50, 400 px high, and a 20 px label, 10 % sits at 450 − 10 − 10 = 430, 20 %
// at 370, 40 % at 300, 80 % at 160 and 100 % at 90. Scale marks sit 10 px above each label's
// bottom, 14 px for the first.
constexpr Rule kRules[] = {
    // Horizontal.
    {312, {cStepZone1, Left}, [](const M& m) { return Half(m.W(PanelSetup) - m.W(cStepZone1)); }},
    {313, {imTresStep, Left}, [](const M& m) { return m.L(cStepZone1); }},
    {314, {imStepSlider, Left}, [](const M& m) { return m.L(cStepZone1) - 3; }},
    {315, {lbStepPercent10, Left}, [](const M& m) { return m.L(cStepZone1) - m.W(lbStepPercent10) - 10; }},
    {316, {lbStepPercent20, Left}, SameAsLabel10},
    {317, {lbStepPercent40, Left}, SameAsLabel10},
    {318, {lbStepPercent60, Left}, SameAsLabel10},
    {319, {lbStepPercent80, Left}, SameAsLabel10},
    {320, {lbStepPercent100, Left}, [](const M& m) { return m.L(lbStepPercent10) - 15; }},
    {321, {imStepScale1, Left},
     [](const M& m) { return m.L(lbStepPercent10) + m.W(lbStepPercent10) - m.W(imStepScale1) - 9; }},
    {322, {imStepScale2, Left}, SameAsScale1},
    {323, {imStepScale3, Left}, SameAsScale1},
    {324, {imStepScale4, Left}, SameAsScale1},
    {325, {lbStepPercent, Left},
     [](const M& m) { return Half(m.W(imStepScale1) - m.W(lbStepPercent)) + m.L(imStepScale1); }},
    {326, {imStepScale5, Left}, SameAsScale1},
    {327, {lbStepTres_new, Left},
     [](const M& m) { return m.L(imTresStep) + m.W(imTresStep) - m.W(lbStepTres_new); }},
    {328, {StepPaintBox1, Left}, [](const M& m) { return m.L(cStepZone1); }},

    // Vertical: as on the main screen's gauge.
    {329, {cStepZone1, Top}, [](const M& m) { return Half(m.H(PanelSetup) - m.H(cStepZone1)); }},
    {330, {imTresStep, Top}, [](const M& m) { return PlaceThresholdLine(m.T(cStepZone1), m.H(cStepZone1)).lineTop; }},
    {331, {lbStepTres_new, Top}, [](const M& m) { return PlaceThresholdLine(m.T(cStepZone1), m.H(cStepZone1)).labelTop; }},
    {332, {lbStepPercent10, Top},
     [](const M& m) { return m.T(cStepZone1) + m.H(cStepZone1) - Half(m.H(lbStepPercent10)) - 10; }},
    {333, {lbStepPercent20, Top}, [](const M& m) { return m.T(lbStepPercent10) - 60; }},
    {334, {lbStepPercent40, Top}, [](const M& m) { return m.T(lbStepPercent20) - 70; }},
    {335, {lbStepPercent60, Top}, [](const M& m) { return m.T(lbStepPercent40) - 70; }},
    {336, {lbStepPercent80, Top}, [](const M& m) { return m.T(lbStepPercent60) - 70; }},
    {337, {lbStepPercent100, Top}, [](const M& m) { return m.T(lbStepPercent80) - 70; }},
    {338, {imStepScale1, Top}, [](const M& m) { return m.T(lbStepPercent20) + m.H(lbStepPercent20) - 14; }},
    {339, {imStepScale2, Top}, [](const M& m) { return m.T(lbStepPercent40) + m.H(lbStepPercent40) - 10; }},
    {340, {imStepScale3, Top}, [](const M& m) { return m.T(lbStepPercent60) + m.H(lbStepPercent60) - 10; }},
    {341, {imStepScale4, Top}, [](const M& m) { return m.T(lbStepPercent80) + m.H(lbStepPercent80) - 10; }},
    {342, {imStepScale5, Top}, [](const M& m) { return m.T(lbStepPercent100) + m.H(lbStepPercent100) - 10; }},
    {343, {lbStepPercent, Top}, [](const M& m) { return m.T(imStepScale5) - m.H(lbStepPercent) - 10; }},
    {344, {StepPaintBox1, Top}, [](const M& m) { return m.T(cStepZone1); }},
};

}  // namespace

// Returns a span over the static kRules array, valid for the whole run.
std::span<const Rule> WizardGaugeRules() { return kRules; }

}  // namespace vellora::layout
