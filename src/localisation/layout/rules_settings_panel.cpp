// The settings panel: title, alignment row (level value and a caption of two
// or three short lines), speed row, number-change row, and the two hidden
// value panels. The captions are read at their present sizes, so each row
// stays arranged in every language.

#include "localisation/layout/layout_rule.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;
// Rules tagged kMax apply only to the maximized window, and each pairs with an untagged rule for
// the same control and property. For example, btARU's Top is sPanel14's height × 0.83 less btARU's
// height in rule 103, and × 0.75 in rule 104. With sPanel14 at 200 px and btARU at 30 px, that is
// about 136 and 120 before Trunc.
constexpr When kMax = When::MaximizedOnly;
// kAlways must be written out whenever a rule names languages, because the language set is the
// argument after the When.
constexpr When kAlways = When::Always;

// Languages whose alignment caption has three lines, and those whose second
// line is the anchor the others are centred on.
constexpr Languages kThreeLines = kRussian | kFrench | kCzech;
// kThreeLines lies inside kSecondLineAnchor, and English plus the anchor set covers all five
// languages named here, so each language gets exactly one rule 101 and one rule 193. For an anchor
// language, lbARUValue2 is pinned 5 % in from the left and the other lines are centred on it. For
// English, the first line is pinned and the second is centred on it.
constexpr Languages kSecondLineAnchor = kRussian | kGerman | kFrench | kCzech;
// Only English raises the speed unit 5 px above the value's middle.
constexpr Languages kUnitCentred = kRussian | kGerman | kFrench | kCzech;

// Centres stSpeed on lbSpeed's height. With lbSpeed 40 px high at Top 20 and stSpeed 24 px high,
// the value sits at half of 16 plus 20, i.e. 28. It reads lbSpeed's Top, so it depends on rule 76
// or 80 having placed the caption.
int SpeedValueTop(const M& m) { return Half(m.H(lbSpeed) - m.H(stSpeed)) + m.T(lbSpeed); }
// Centres the unit lbSpeed3 on stSpeed and lifts it 5 px: a 24 px value at Top 28 with a 14 px
// unit gives 5 + 28 − 5 = 28.
int RaisedUnitTop(const M& m) { return Half(m.H(stSpeed) - m.H(lbSpeed3)) + m.T(stSpeed) - 5; }
// The same centring without the lift, so the example above gives 33.
int CentredUnitTop(const M& m) { return Half(m.H(stSpeed) - m.H(lbSpeed3)) + m.T(stSpeed); }
// The number row's form of SpeedValueTop: stAddr is centred on lbAddr2 and reads its Top.
int NumberValueTop(const M& m) { return Half(m.H(lbAddr2) - m.H(stAddr)) + m.T(lbAddr2); }

// The level and threshold-value panels are cut into three bands.
int TopBandTop(const M& m, Ctl panel, Ctl item) { return Half(m.H(panel) / 3 - m.H(item)) + 5; }
// A panel of height H has bands of H/3 px, using integer division. Items are centred in their
// band, and the top and middle bands add 5 px. With sPanel9 90 px high and a 20 px item, the top
// band gives half of 10 plus 5 = 10, and the middle band gives half of 10 plus 30 plus 5 = 40.
int MiddleBandTop(const M& m, Ctl panel, Ctl item) {
    return Half(m.H(panel) / 3 - m.H(item)) + m.H(panel) / 3 + 5;
}
int BottomBandTop(const M& m, Ctl panel, Ctl item) {
    // Multiplying before dividing gives the rounded-down two thirds: a 101 px panel starts this
    // band at 202/3 = 67, where two H/3 bands would give 66. No 5 px is added here, so a 20 px
    // item in a 90 px panel lands at 65.
    return Half(m.H(panel) / 3 - m.H(item)) + (m.H(panel) * 2) / 3;
}

// Each entry names an id, a control and property, and a function of the model, optionally followed
// by a When and a language set. Entries sharing an id split one placement between languages, and
// {id, 'a'} entries add a related placement under that number. Several functions read a Top or
// Left set by another entry; for example, 102 reads lbARUValue's Top from 101.
constexpr Rule kRules[] = {
    {47, {sLabel7, Top}, [](const M& m) { return Half(m.H(sPanel15) - m.H(sLabel7)); }},
    {189, {sLabel7, Left}, [](const M& m) { return Half(m.W(sPanel15) - m.W(sLabel7)); }},

    // Alignment row: value and caption centred on the row's upper 60 %.
    {100, {stARUValue, Top},
     [](const M& m) { return Trunc((m.H(sPanel14) * Factor(0.6) - m.H(stARUValue)) * Factor(0.5)); }},
    {101, {lbARUValue, Top},
     [](const M& m) {
         return Trunc((m.H(sPanel14) * Factor(0.6) - m.H(lbARUValue) - m.H(lbARUValue2) + 8.0) * Factor(0.5));
     },
     kAlways, kEnglish | kGerman},
    {101, {lbARUValue, Top},
     [](const M& m) {
         // The three-line form also subtracts lbARUValue3: three 20 px lines in the same panel
         // give (120 − 60 + 8) × 0.5 = 34.
         return Trunc((m.H(sPanel14) * Factor(0.6) - m.H(lbARUValue) - m.H(lbARUValue2) - m.H(lbARUValue3) +
                       8.0) * Factor(0.5));
     },
     kAlways, kThreeLines},
    {102, {lbARUValue2, Top}, [](const M& m) { return m.T(lbARUValue) + m.H(lbARUValue) - 4; }},
    {{102, 'a'}, {lbARUValue3, Top}, [](const M& m) { return m.T(lbARUValue2) + m.H(lbARUValue2) - 4; },
     kAlways, kThreeLines},
    {103, {btARU, Top}, [](const M& m) { return Trunc(m.H(sPanel14) * Factor(0.83) - m.H(btARU)); }},
    {104, {btARU, Top}, [](const M& m) { return Trunc(m.H(sPanel14) * Factor(0.75) - m.H(btARU)); }, kMax},
    {192, {stARUValue, Left}, [](const M& m) { return Trunc(m.W(sPanel14) * Factor(0.85) - m.W(stARUValue)); }},
    {{192, 'a'}, {lbARUValue2, Left}, [](const M& m) { return Trunc(m.W(sPanel14) * Factor(0.05)); }, kAlways,
     kSecondLineAnchor},
    {193, {lbARUValue, Left}, [](const M& m) { return Trunc(m.W(sPanel14) * Factor(0.05)); }, kAlways,
     kEnglish},
    {193, {lbARUValue, Left},
     [](const M& m) { return Half(m.W(lbARUValue2) - m.W(lbARUValue)) + m.L(lbARUValue2); }, kAlways,
     kSecondLineAnchor},
    {194, {lbARUValue2, Left},
     [](const M& m) { return Half(m.W(lbARUValue) - m.W(lbARUValue2)) + m.L(lbARUValue); }, kAlways,
     kEnglish},
    {{194, 'a'}, {lbARUValue3, Left},
     [](const M& m) { return Half(m.W(lbARUValue2) - m.W(lbARUValue3)) + m.L(lbARUValue2); }, kAlways,
     kSecondLineAnchor},
    {195, {btARU, Left}, [](const M& m) { return Half(m.W(sPanel14) - m.W(btARU)); }},

    // Speed row: caption, value centred on it, unit beside the value.
    {76, {lbSpeed, Top}, [](const M& m) { return Trunc(m.H(sPanel11) * Factor(0.17)); }},
    {77, {stSpeed, Top}, SpeedValueTop},
    {78, {lbSpeed3, Top}, RaisedUnitTop, kAlways, kEnglish},
    {78, {lbSpeed3, Top}, CentredUnitTop, kAlways, kUnitCentred},
    {79, {btSpeed, Top}, [](const M& m) { return Trunc(m.H(sPanel11) * Factor(0.83) - m.H(btSpeed)); }},
    {80, {lbSpeed, Top}, [](const M& m) { return Trunc(m.H(sPanel11) * Factor(0.25)); }, kMax},
    {81, {stSpeed, Top}, SpeedValueTop, kMax},
    {82, {lbSpeed3, Top}, RaisedUnitTop, kMax, kEnglish},
    {82, {lbSpeed3, Top}, CentredUnitTop, kMax, kUnitCentred},
    {83, {btSpeed, Top}, [](const M& m) { return Trunc(m.H(sPanel11) * Factor(0.75) - m.H(btSpeed)); }, kMax},
    {84, {btSpeed, Left}, [](const M& m) { return Half(m.W(sPanel11) - m.W(btSpeed)); }},
    {208, {stSpeed, Left}, [](const M& m) { return Trunc(m.W(sPanel11) * Factor(0.85) - m.W(stSpeed)); },
     kAlways, kAllLanguages & ~kGerman},
    {208, {stSpeed, Left}, [](const M& m) { return Trunc(m.W(sPanel11) * Factor(0.85) - m.W(stSpeed) + 5.0); },
     kAlways, kGerman},
    {209, {lbSpeed3, Left}, [](const M& m) { return m.L(stSpeed) + m.W(stSpeed) + 5; }, kAlways,
     kEnglish | kFrench | kCzech},
    {209, {lbSpeed3, Left}, [](const M& m) { return m.L(stSpeed) + m.W(stSpeed) + 10; }, kAlways, kRussian},
    {209, {lbSpeed3, Left}, [](const M& m) { return m.L(stSpeed) + m.W(stSpeed) + 1; }, kAlways, kGerman},
    {210, {lbSpeed, Left}, [](const M& m) { return Trunc(m.W(sPanel11) * Factor(0.05)); }, kAlways,
     kAllLanguages & ~kGerman},
    {210, {lbSpeed, Left}, [](const M& m) { return Trunc(m.W(sPanel11) * Factor(0.01)); }, kAlways, kGerman},

    // Number-change row: the speed row's arrangement without a unit.
    {89, {lbAddr2, Top}, [](const M& m) { return Trunc(m.H(sPanel16) * Factor(0.17)); }},
    {90, {stAddr, Top}, NumberValueTop},
    {91, {btChangeAddr, Top}, [](const M& m) { return Trunc(m.H(sPanel16) * Factor(0.83) - m.H(btChangeAddr)); }},
    {92, {lbAddr2, Top}, [](const M& m) { return Trunc(m.H(sPanel16) * Factor(0.25)); }, kMax},
    {93, {stAddr, Top}, NumberValueTop, kMax},
    {94, {btChangeAddr, Top}, [](const M& m) { return Trunc(m.H(sPanel16) * Factor(0.75) - m.H(btChangeAddr)); },
     kMax},
    {196, {lbAddr, Left}, [](const M& m) { return Half(m.W(sPanel16) - m.W(lbAddr)); }},
    {197, {btChangeAddr, Left}, [](const M& m) { return Half(m.W(sPanel16) - m.W(btChangeAddr)); }},
    {198, {stAddr, Left}, [](const M& m) { return Trunc(m.W(sPanel16) * Factor(0.85) - m.W(stAddr)); }},
    {199, {lbAddr2, Left}, [](const M& m) { return Trunc(m.W(sPanel16) * Factor(0.05)); }},

    // Level panel and threshold-value panel.
    {107, {edUst, Top}, [](const M& m) { return TopBandTop(m, sPanel9, edUst); }},
    {108, {lbUst, Top}, [](const M& m) { return m.T(edUst) + 2; }},
    {109, {lbUst2, Top}, [](const M& m) { return MiddleBandTop(m, sPanel9, lbUst2); }},
    {110, {btNext, Top}, [](const M& m) { return BottomBandTop(m, sPanel9, btNext); }},
    {129, {edTres, Top}, [](const M& m) { return TopBandTop(m, sPanel10, edTres); }},
    {130, {lbTres, Top}, [](const M& m) { return m.T(edTres) + 2; }},
    {131, {lbTres2, Top}, [](const M& m) { return MiddleBandTop(m, sPanel10, lbTres2); }},
    {132, {btCloseSetting, Top}, [](const M& m) { return BottomBandTop(m, sPanel10, btCloseSetting); }},
    {204, {lbUst, Left}, [](const M& m) { return Half(m.L(edUst) - m.W(lbUst)); }},
    {205, {lbUst2, Left}, [](const M& m) { return Half(m.W(sPanel9) - m.W(lbUst2)); }},
    {206, {lbTres, Left}, [](const M& m) { return Half(m.L(edTres) - m.W(lbTres)); }},
    {207, {lbTres2, Left}, [](const M& m) { return Half(m.W(sPanel10) - m.W(lbTres2)); }},
};

}  // namespace

// kRules is a constexpr namespace-scope array with static storage duration, so the returned span
// stays valid for the whole run.
std::span<const Rule> SettingsPanelRules() { return kRules; }

}  // namespace vellora::layout
