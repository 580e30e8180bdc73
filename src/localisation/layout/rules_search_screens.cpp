// The automatic search screen, the manual search panel and the first-launch
// prompt: stacked and centred on the window, whatever the language, since
// each rule reads its label's present width.

#include "localisation/layout/layout_rule.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;

constexpr Rule kRules[] = {
    // Automatic search: status line, progress bar and count stacked 20 px
    // apart, the button row 250 px below the status line's top.
    {26, {btSetupWizard2, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(btSetupWizard2)); }},
    {27, {btNext2, Left}, [](const M& m) { return m.L(btSetupWizard2) + m.W(btSetupWizard2) + 30; }},
    {28, {btStopSearch, Left}, [](const M& m) { return m.L(btSetupWizard2) - m.W(btStopSearch) - 30; }},
    {29, {btReSearch, Left}, [](const M& m) { return m.L(btStopSearch); }},
    {30, {lbSearch, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(lbSearch)); }},
    {31, {lbCountDevice, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(lbCountDevice)); }},
    {32, {pbSearch, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(pbSearch)); }},
    {33, {lbSearch, Top},
     [](const M& m) {
         return Half(m.window.outerHeight - m.H(pbSearch) - m.H(lbSearch) - m.H(lbCountDevice) - 70) - 50;
     }},
    {34, {pbSearch, Top}, [](const M& m) { return m.T(lbSearch) + m.H(lbSearch) + 20; }},
    {35, {lbCountDevice, Top}, [](const M& m) { return m.T(pbSearch) + m.H(pbSearch) + 20; }},
    {36, {btSetupWizard2, Top}, [](const M& m) { return m.T(lbSearch) + 250; }},
    {37, {btNext2, Top}, [](const M& m) { return m.T(btSetupWizard2); }},
    {38, {btStopSearch, Top}, [](const M& m) { return m.T(btSetupWizard2); }},
    {39, {btReSearch, Top}, [](const M& m) { return m.T(btSetupWizard2); }},

    // First-launch prompt: the label 12 px above the list, both centred.
    {153, {cbLanguage, Top},
     [](const M& m) { return Half(m.H(sPanel3) - m.H(cbLanguage) - m.H(lbLanguage) - 6); }},
    {154, {lbLanguage, Top}, [](const M& m) { return m.T(cbLanguage) - m.H(lbLanguage) - 12; }},
    {289, {cbLanguage, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(cbLanguage)); }},
    {290, {lbLanguage, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(lbLanguage)); }},

    // Manual search: the panel keeps its size, at the corner of a normal
    // window and centred in a maximized one.
    {292, {sPanel17, Left}, [](const M& m) { return Half(m.window.outerWidth - m.W(sPanel17)); },
     When::MaximizedOnly},
    {293, {sPanel17, Left}, [](const M&) { return 0; }, When::NotMaximized},
    {294, {lbComPort, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(lbComPort)); }},
    {295, {cbComPort, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(cbComPort)); }},
    {296, {edAddress, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(edAddress)); }},
    {297, {lbNumber, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(lbNumber)); }},
    {298, {btSetupWizard3, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(btSetupWizard3)); }},
    {299, {btNext3, Left}, [](const M& m) { return m.L(btSetupWizard3) + m.W(btSetupWizard3) + 30; }},
    {300, {btStart, Left}, [](const M& m) { return m.L(btSetupWizard3) - m.W(btStart) - 30; }},
    {301, {lbDetectSensor, Left}, [](const M& m) { return Half(m.W(sPanel17) - m.W(lbDetectSensor)); }},
    {302, {sPanel17, Top}, [](const M& m) { return Half(m.window.outerHeight - m.H(sPanel17)); },
     When::MaximizedOnly},
    {303, {sPanel17, Top}, [](const M&) { return 0; }, When::NotMaximized},
    // The group's top is a third of what the panel leaves after the stack,
    // reckoned from where the previous pass (or the window definition) left
    // the COM-port label and the edit box: the first pass places the group
    // differently from the later ones, which all agree.
    {304, {lbComPort, Top},
     [](const M& m) {
         return (m.H(sPanel17) + m.T(lbComPort) + m.H(btStart) - m.T(edAddress) - m.H(edAddress)) / 3 - 20;
     }},
    {305, {cbComPort, Top}, [](const M& m) { return m.T(lbComPort) + m.H(lbComPort) + 7; }},
    {306, {lbNumber, Top}, [](const M& m) { return m.T(cbComPort) + 55; }},
    {307, {edAddress, Top}, [](const M& m) { return m.T(lbNumber) + m.H(lbNumber) + 7; }},
    {308, {btStart, Top}, [](const M& m) { return m.T(edAddress) + m.H(edAddress) + 110; }},
    {309, {btNext3, Top}, [](const M& m) { return m.T(btStart); }},
    {310, {btSetupWizard3, Top}, [](const M& m) { return m.T(btStart); }},
    {311, {lbDetectSensor, Top}, [](const M& m) { return m.T(edAddress) + 50; }},
};

}  // namespace

std::span<const Rule> SearchScreenRules() { return kRules; }

}  // namespace vellora::layout
