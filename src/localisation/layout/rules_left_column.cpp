// The left column of the main screen: title, number row, wizard row and
// letter row. Each row's upper item starts at a fixed fraction of the row's
// height and its lower item ends at the mirrored fraction; a maximized window
// draws both toward the middle.

#include "localisation/layout/layout_rule.h"

#include <algorithm>

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;
constexpr When kMax = When::MaximizedOnly;

int LetterCaptionTop(const M& m) { return Half(m.H(stLetter) - m.H(lbLetter)) + m.T(stLetter); }

constexpr Rule kRules[] = {
    {46, {sLabel1, Top}, [](const M& m) { return Half(m.H(sPanel12) - m.H(sLabel1)); }},
    {168, {sLabel1, Left}, [](const M& m) { return Half(m.W(sPanel12) - m.W(sLabel1)); }},

    // Number row.
    {49, {cbAddress, Top}, [](const M& m) { return Trunc(m.H(sPanel6) * Factor(0.22)); }},
    {50, {lbAddress, Top}, [](const M& m) { return m.T(cbAddress) + 4; }},
    {51, {lbAddress2, Top}, [](const M& m) { return Trunc(m.H(sPanel6) * Factor(0.78) - m.H(lbAddress2)); }},
    {52, {cbAddress, Top}, [](const M& m) { return Trunc(m.H(sPanel6) * Factor(0.35)); }, kMax},
    {53, {lbAddress, Top}, [](const M& m) { return m.T(cbAddress) + 4; }, kMax},
    {54, {lbAddress2, Top}, [](const M& m) { return Trunc(m.H(sPanel6) * Factor(0.65) - m.H(lbAddress2)); },
     kMax},
    // The two-line caption reaches below the hint's top in every language:
    // the hint starts under it.
    {{54, 'a'}, {lbAddress2, Top}, [](const M& m) { return std::max(m.T(lbAddress2), m.T(lbAddress) + m.H(lbAddress)); }},
    // With one detector on the line only the hint is left: centre it.
    {55, {lbAddress2, Top}, [](const M& m) { return Half(m.H(sPanel6) - m.H(lbAddress2)); },
     When::NumberRowHidden},
    {169, {cbAddress, Left}, [](const M& m) { return Trunc(m.W(sPanel6) * Factor(0.8) - m.W(cbAddress)); }},
    {170, {lbAddress, Left}, [](const M& m) { return Trunc(m.W(sPanel6) * Factor(0.2) - 40); }},
    {171, {lbAddress2, Width}, [](const M& m) { return Trunc(m.W(sPanel6) * Factor(0.8)); }},
    {172, {lbAddress2, Left}, [](const M& m) { return Half(m.W(sPanel6) - m.W(lbAddress2)); }},

    // Wizard row.
    {59, {lbRxPower, Top}, [](const M& m) { return Trunc(m.H(sPanel7) * Factor(0.17)); }},
    {60, {btSetupWizard, Top},
     [](const M& m) { return Trunc(m.H(sPanel7) * Factor(0.83) - m.H(btSetupWizard)); }},
    {61, {lbRxPower, Top}, [](const M& m) { return Trunc(m.H(sPanel7) * Factor(0.25)); }, kMax},
    {62, {btSetupWizard, Top},
     [](const M& m) { return Trunc(m.H(sPanel7) * Factor(0.75) - m.H(btSetupWizard)); }, kMax},
    {176, {lbRxPower, Left}, [](const M& m) { return Half(m.W(sPanel7) - m.W(lbRxPower)); }},
    {177, {btSetupWizard, Left}, [](const M& m) { return Half(m.W(sPanel7) - m.W(btSetupWizard)); }},
    {178, {lbRxPower2, Left}, [](const M& m) { return Half(m.W(sPanel7) - m.W(lbRxPower2)); }},

    // Letter row: the caption is centred on the letter box.
    {66, {stLetter, Top}, [](const M& m) { return Trunc(m.H(sPanel8) * Factor(0.17)); }},
    {67, {lbLetter, Top}, LetterCaptionTop},
    {68, {btLitera, Top}, [](const M& m) { return Trunc(m.H(sPanel8) * Factor(0.83) - m.H(btLitera)); }},
    {69, {stLetter, Top}, [](const M& m) { return Trunc(m.H(sPanel8) * Factor(0.25)); }, kMax},
    {70, {lbLetter, Top}, LetterCaptionTop, kMax},
    {71, {btLitera, Top}, [](const M& m) { return Trunc(m.H(sPanel8) * Factor(0.75) - m.H(btLitera)); },
     kMax},
    {182, {stLetter, Left}, [](const M& m) { return Trunc(m.W(sPanel8) * Factor(0.8) - m.W(stLetter)); }},
    // The German and French captions run over two lines and start further left.
    {183, {lbLetter, Left}, [](const M& m) { return Trunc(m.W(sPanel8) * Factor(0.2)); }, When::Always,
     kEnglish | kRussian | kCzech},
    {183, {lbLetter, Left}, [](const M& m) { return Trunc(m.W(sPanel8) * Factor(0.2) - 20); }, When::Always,
     kGerman},
    {183, {lbLetter, Left}, [](const M& m) { return Trunc(m.W(sPanel8) * Factor(0.035)); }, When::Always,
     kFrench},
    {184, {btLitera, Left}, [](const M& m) { return Half(m.W(sPanel8) - m.W(btLitera)); }},
};

}  // namespace

std::span<const Rule> LeftColumnRules() { return kRules; }

}  // namespace vellora::layout
