// The wizard screen's step panel (title, hint, navigation buttons) and the
// five step editors in the setup panel, which share one grid: the detector
// choice editor sets the value row and the hint row, the others copy them.

#include "localisation/layout/layout_rule.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;
constexpr When kMax = When::MaximizedOnly;
constexpr When kAlways = When::Always;

// Normal window: the hint starts 5 % and the buttons end 95 % of the way down
// the area below the bevel.
int HintTop(const M& m) { return Trunc((m.H(PanelStep) - m.T(sBevel1)) * Factor(0.05) + m.T(sBevel1)); }
int ButtonTop(const M& m, Ctl button) {
    return Trunc((m.H(PanelStep) - m.T(sBevel1)) * Factor(0.95) - m.H(button) + m.T(sBevel1));
}
// Maximized: hint, 35 px, button row, centred below the bevel as one group.
int GroupedHintTop(const M& m) {
    return Half(m.H(PanelStep) - m.T(sBevel1) - m.H(lbHint) - m.H(btContinue) - 35) + m.T(sBevel1);
}
int GroupedButtonTop(const M& m) { return m.T(lbHint) + m.H(lbHint) + 35; }

template <Ctl Editor>
int EditorTop(const M& m) { return Half(m.H(PanelSetup) - m.H(Editor)); }
template <Ctl Editor>
int EditorLeft(const M& m) { return Half(m.W(PanelSetup) - m.W(Editor)); }

// The bottom strip of an editor is a third of the main screen's number row.
int HintRowTop(const M& m, Ctl editor, Ctl hint) {
    return m.H(editor) - m.H(hint) - Half(m.H(sPanel6) / 3 - m.H(hint)) - 10;
}
// Value fields end at 80 % of their editor's width.
int ValueFieldLeft(const M& m, Ctl editor, Ctl field) { return Trunc(m.W(editor) * Factor(0.8) - m.W(field)); }
int ActionButtonTop(const M& m, Ctl editor, Ctl button) {
    return Trunc(m.H(editor) * Factor(0.83) - m.H(button));
}

constexpr Rule kRules[] = {
    // Step panel.
    {1, {lbStep, Top}, [](const M& m) { return Half(m.T(sBevel1) - m.H(lbStep)); }},
    {40, {lbHint, Top}, HintTop},
    {41, {btExit, Top}, [](const M& m) { return ButtonTop(m, btExit); }},
    {42, {btContinue, Top}, [](const M& m) { return ButtonTop(m, btContinue); }},
    {43, {btBack, Top}, [](const M& m) { return ButtonTop(m, btBack); }},
    {44, {btNextStep, Top}, [](const M& m) { return ButtonTop(m, btNextStep); }},
    {45, {btEndSetting, Top}, [](const M& m) { return ButtonTop(m, btEndSetting); }},
    {162, {lbHint, Top}, GroupedHintTop, kMax},
    {163, {btExit, Top}, GroupedButtonTop, kMax},
    {164, {btContinue, Top}, GroupedButtonTop, kMax},
    {165, {btNextStep, Top}, GroupedButtonTop, kMax},
    {166, {btEndSetting, Top}, GroupedButtonTop, kMax},
    {167, {btBack, Top}, GroupedButtonTop, kMax},
    {348, {lbStep, Left}, [](const M& m) { return Half(m.W(PanelStep) - m.W(lbStep)); }},

    // Every editor centred in the setup panel.
    {157, {PanelAddress, Top}, EditorTop<PanelAddress>},
    {158, {PanelLetter, Top}, EditorTop<PanelLetter>},
    {159, {PanelNumberChange, Top}, EditorTop<PanelNumberChange>},
    {160, {PanelRxPower, Top}, EditorTop<PanelRxPower>},
    {161, {PanelSpeed, Top}, EditorTop<PanelSpeed>},
    {349, {PanelAddress, Left}, EditorLeft<PanelAddress>},
    {350, {PanelLetter, Left}, EditorLeft<PanelLetter>},
    {351, {PanelNumberChange, Left}, EditorLeft<PanelNumberChange>},
    {352, {PanelRxPower, Left}, EditorLeft<PanelRxPower>},
    {353, {PanelSpeed, Left}, EditorLeft<PanelSpeed>},

    // Detector choice editor. The value row is centred above the bottom strip
    // (all editors are as high as PanelSpeed) and moved 5 px down.
    {56, {cbStepAddress, Top},
     [](const M& m) { return Half(m.H(PanelSpeed) - m.H(sPanel6) / 3 - m.H(cbAddress)) + 5; }},
    {57, {lbStepAddress, Top}, [](const M& m) { return m.T(cbStepAddress) + 4; }},
    {58, {lbStepAddress2, Top}, [](const M& m) { return HintRowTop(m, PanelSpeed, lbStepAddress2); }},
    // The combo box keeps to its panel's right edge, the same on every pass,
    // and leaves the caption centred left of it room up to 224 px.
    {173, {cbStepAddress, Left}, [](const M& m) { return m.W(PanelAddress) - m.W(cbStepAddress) - 5; }},
    {174, {lbStepAddress, Left}, [](const M& m) { return Half(m.L(cbStepAddress) - m.W(lbStepAddress)) + 8; }},
    {175, {lbStepAddress2, Left}, [](const M& m) { return Half(m.W(PanelAddress) - m.W(lbStepAddress2)); }},

    // Receiver-supply editor.
    {63, {stStepRxPower, Top}, [](const M& m) { return m.T(cbStepAddress); }},
    {64, {lbStepRxPower, Top}, [](const M& m) { return m.T(stStepRxPower) + 4; }},
    {65, {lbStepRxPower2, Top}, [](const M& m) { return HintRowTop(m, PanelRxPower, lbStepRxPower2); }},
    {179, {stStepRxPower, Left}, [](const M& m) { return ValueFieldLeft(m, PanelRxPower, stStepRxPower); }},
    {180, {lbStepRxPower, Left}, [](const M& m) { return Trunc(m.W(PanelRxPower) * Factor(0.2)); }},
    {181, {lbStepRxPower2, Left}, [](const M& m) { return Half(m.W(PanelRxPower) - m.W(lbStepRxPower2)); }},

    // Letter editor; the German and French captions have two lines.
    {72, {stStepLetter, Top}, [](const M& m) { return m.T(cbStepAddress); }},
    {73, {lbStepLetter, Top}, [](const M& m) { return m.T(lbStepAddress); }, kAlways,
     kEnglish | kRussian | kCzech},
    {73, {lbStepLetter, Top}, [](const M& m) { return m.T(lbStepAddress) - 10; }, kAlways, kGerman | kFrench},
    {74, {lbStepLetter2, Top}, [](const M& m) { return m.T(lbStepAddress2); }},
    {75, {btStepLetter, Top}, [](const M& m) { return ActionButtonTop(m, PanelLetter, btStepLetter); }},
    {185, {stStepLetter, Left}, [](const M& m) { return ValueFieldLeft(m, PanelLetter, stStepLetter); }},
    {186, {lbStepLetter, Left}, [](const M& m) { return Trunc(m.W(PanelLetter) * Factor(0.2)); }, kAlways,
     kAllLanguages & ~kFrench},
    {186, {lbStepLetter, Left}, [](const M& m) { return Trunc(m.W(PanelLetter) * Factor(0.2) - 35.0); }, kAlways,
     kFrench},
    {187, {lbStepLetter2, Left}, [](const M& m) { return Half(m.W(PanelLetter) - m.W(lbStepLetter2)); }},
    {188, {btStepLetter, Left}, [](const M& m) { return Half(m.W(PanelLetter) - m.W(btStepLetter)); }},

    // Crossing-speed editor: the caption takes the value row, the value the
    // caption row. Only German places the caption's Left.
    {85, {lbStepSpeed, Top}, [](const M& m) { return m.T(cbStepAddress); }, kAlways,
     kEnglish | kRussian | kGerman},
    {85, {lbStepSpeed, Top}, [](const M& m) { return m.T(cbStepAddress) - 20; }, kAlways, kFrench | kCzech},
    {86, {stStepSpeed, Top}, [](const M& m) { return m.T(lbStepAddress); }},
    {87, {btStepSpeed, Top}, [](const M& m) { return ActionButtonTop(m, PanelSpeed, btStepSpeed); }},
    {88, {lbStepSpeed3, Top}, [](const M& m) { return Half(m.H(stStepSpeed) - m.H(lbStepSpeed3)) + m.T(stStepSpeed); }},
    {{210, 'a'}, {lbStepSpeed, Left}, [](const M& m) { return Trunc(m.W(PanelSpeed) * Factor(0.02)); }, kAlways,
     kGerman},
    {211, {stStepSpeed, Left}, [](const M& m) { return Trunc(m.W(PanelSpeed) * Factor(0.85) - m.W(stStepSpeed)); }},
    {212, {lbStepSpeed3, Left}, [](const M& m) { return m.L(stStepSpeed) + m.W(stStepSpeed) + 5; }},
    {213, {btStepSpeed, Left}, [](const M& m) { return Half(m.W(PanelSpeed) - m.W(btStepSpeed)); }},

    // Logical-number editor: the number field follows the supply editor's.
    {95, {edStepAddr, Top}, [](const M& m) { return m.T(cbStepAddress); }},
    {96, {lbStepAddr2, Top}, [](const M& m) { return m.T(edStepAddr) + 2; }},
    {97, {btStepChangeAddr, Top}, [](const M& m) { return ActionButtonTop(m, PanelNumberChange, btStepChangeAddr); }},
    {98, {btStepOk, Top}, [](const M& m) { return m.T(btStepChangeAddr); }},
    {99, {btStepCancel, Top}, [](const M& m) { return m.T(btStepChangeAddr); }},
    {200, {edStepAddr, Left}, [](const M& m) { return m.L(stStepRxPower); }},
    {201, {lbStepAddr, Left}, [](const M& m) { return Half(m.W(PanelNumberChange) - m.W(lbStepAddr)); }},
    {202, {btStepChangeAddr, Left}, [](const M& m) { return Half(m.W(PanelNumberChange) - m.W(btStepChangeAddr)); }},
    {203, {lbStepAddr2, Left}, [](const M& m) { return Trunc(m.W(PanelNumberChange) * Factor(0.05)); }},
};

}  // namespace

std::span<const Rule> WizardStepRules() { return kRules; }

}  // namespace vellora::layout
