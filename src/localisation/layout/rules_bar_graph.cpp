// The alignment view: the level text above a bar graph of 80 segments that
// climbs like a wedge over its scale picture. Two loops walk the panel's
// children in order, so the segments follow the order the live view lights
// them in, not the digits in their names.

#include "localisation/layout/layout_rule.h"

#include <vector>

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;
constexpr When kMax = When::MaximizedOnly;

// The 80 segments with their 1-pixel gaps span the scale picture's 481 pixels.
constexpr int kSegmentRowWidth = 482;

// Every segment after the first takes its place from the child just before it.
template <typename PlaceAfter>
void FollowPreviousChild(LayoutModel& m, PlaceAfter place) {
    const std::vector<Ctl>& children = m.PanelUstChildren();
    int segmentsFound = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!IsBarGraphSegment(children[i])) {
            continue;
        }
        if (++segmentsFound > 1) {
            place(m, children[i], children[i - 1]);
        }
    }
}

void StackSegmentsUpward(LayoutModel& m) {
    FollowPreviousChild(m, [](LayoutModel& model, Ctl segment, Ctl previous) {
        model.Set(segment, Top, model.T(previous) - 4);
    });
}

void SpreadSegmentsRightward(LayoutModel& m) {
    FollowPreviousChild(m, [](LayoutModel& model, Ctl segment, Ctl previous) {
        model.Set(segment, Left, model.L(previous) + model.W(previous) + 1);
    });
}

int LabelOnScaleTop(const M& m) { return m.T(lb0); }

constexpr Rule kRules[] = {
    // Vertical: the value row in the upper half, the scale labels near the
    // bottom, the scale above them and the segments standing on it.
    {111, {edStepUst, Top}, [](const M& m) { return Half(Half(m.H(PanelSetup)) - m.H(edStepUst)); }},
    {112, {stStepUst, Top}, [](const M& m) { return m.T(edStepUst); }},
    {113, {lbStepUst, Top}, [](const M& m) { return m.T(edStepUst) + 2; }},
    {114, {lbStepUst2, Top},
     [](const M& m) { return Half(Half(m.H(PanelSetup)) - m.H(lbStepUst2)) + Half(m.H(PanelUst)) + 5; }},
    {115, {lb0, Top}, [](const M& m) { return m.H(PanelSetup) - m.H(lb0) - 50; }},
    {116, {edStepUst, Top}, [](const M& m) { return Trunc(m.H(PanelSetup) * Factor(0.3)); }, kMax},
    {117, {stStepUst, Top}, [](const M& m) { return m.T(edStepUst); }, kMax},
    {118, {lbStepUst, Top}, [](const M& m) { return m.T(edStepUst) + 2; }, kMax},
    {119, {lbStepUst2, Top},
     [](const M& m) { return Half(Half(m.H(PanelSetup)) - m.H(lbStepUst2)) + Half(m.H(PanelSetup)) + 5; }, kMax},
    {120, {lb0, Top}, [](const M& m) { return Trunc(m.H(PanelSetup) * Factor(0.7) - m.H(lb0)); }, kMax},
    {121, {lb1, Top}, LabelOnScaleTop},
    {122, {lb2, Top}, LabelOnScaleTop},
    {123, {lb3, Top}, LabelOnScaleTop},
    {124, {imUstScale, Top}, [](const M& m) { return m.T(lb0) - m.H(imUstScale) - 10; }},
    {125, {Image5, Top}, [](const M& m) { return m.T(imUstScale) - m.H(Image5) - 10; }},
    {126, {shUst1, Top}, [](const M& m) { return m.T(imUstScale) - 15; }},
    {{126, 'a'}, StackSegmentsUpward},
    {128, {imPolzunok, Top}, [](const M& m) { return m.T(Image5) - (m.H(imPolzunok) - m.H(Image5)) + 10; }},

    // Horizontal: the graph centred on the panel, the scale under it and its
    // labels placed from the scale.
    {276, {lbStepUst, Left},
     [](const M& m) { return (m.W(PanelUst) - m.W(lbStepUst) - m.W(edStepUst) - 20) / 3; }},
    {277, {edStepUst, Left}, [](const M& m) { return m.L(lbStepUst) + m.W(lbStepUst) + 20; }},
    {278, {stStepUst, Left}, [](const M& m) { return Half(m.W(PanelSetup) - m.W(stStepUst)) - 20; }},
    {279, {Image5, Left}, [](const M& m) { return Half(m.W(PanelSetup) - m.W(Image5)); }},
    {280, {shUst1, Left}, [](const M& m) { return Half(m.W(PanelSetup) - kSegmentRowWidth); }},
    {{280, 'a'}, SpreadSegmentsRightward},
    {281, {shAlarm1, Left}, [](const M& m) { return m.L(shUst1) - m.W(shAlarm1) - 1; }},
    {282, {shAlarm2, Left}, [](const M& m) { return m.L(shUst69) + m.W(shUst69) + 1; }},
    {283, {imUstScale, Left}, [](const M& m) { return m.L(shUst1); }},
    {284, {lb0, Left}, [](const M& m) { return m.L(imUstScale) + 77; }},
    {285, {lb1, Left}, [](const M& m) { return m.W(imUstScale) / 3 + m.L(imUstScale) - 20; }},
    {286, {lb2, Left}, [](const M& m) { return (m.W(imUstScale) * 2) / 3 + m.L(imUstScale) - 20; }},
    {287, {lb3, Left}, [](const M& m) { return m.L(imUstScale) + m.W(imUstScale) - m.W(lb3) * 2 + 12; }},
};

}  // namespace

std::span<const Rule> BarGraphRules() { return kRules; }

}  // namespace vellora::layout
