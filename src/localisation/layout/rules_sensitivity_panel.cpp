// The sensitivity panel: the gauge with its click surface, the percent scale
// left of it, the slider and the threshold line with its caption, and the
// never-shown track-bar group, which is placed like the rest. Maximized, the
// group is centred in the narrowed panel as one block.

#include "localisation/layout/layout_rule.h"
#include "liveview/sensitivity_display.h"

namespace vellora::layout {

namespace {

using enum Ctl;
using enum Prop;
using M = LayoutModel;
constexpr When kMax = When::MaximizedOnly;
constexpr When kAlways = When::Always;
// French too: 75 px further left, as once for French, would put the caption
// on the gauge whatever its width.
constexpr Languages kCaptionAsEnglish = kEnglish | kRussian | kFrench | kCzech;

int HeaderCaptionLeft(const M& m) { return Half(m.W(sPanel18) - m.W(sLabel2)); }

// The horizontal placement, run once for the normal frame and once more for
// the maximized one, each from its own Left of lbPercent100.
int ScaleLabelsLeft(const M& m) { return m.L(lbPercent100) + 14; }
int SameAsLabel10(const M& m) { return m.L(lbPercent10); }
int ScaleImagesLeft(const M& m) { return m.L(lbPercent10) + m.W(lbPercent10) - m.W(imScale1) - 1; }
int SameAsScale1(const M& m) { return m.L(imScale1); }
int PercentSignLeft(const M& m) { return Half(m.W(imScale1) - m.W(lbPercent)) + m.L(imScale1); }
int GaugeLeft(const M& m) { return m.L(imScale1) + m.W(imScale1) + 15; }
int SameAsGauge(const M& m) { return m.L(cZone1); }
int SliderLeft(const M& m) { return m.L(cZone1) - 3; }
int TrackBarLeft(const M& m) { return m.L(cZone1) + m.W(cZone1) + 35; }
int SameAsTrackBar(const M& m) { return m.L(tbTreshold); }
int ValueBoxLeft(const M& m) { return m.L(btTresUp) - Half(m.W(stTreshold) - m.W(btTresUp)); }

constexpr Rule kRules[] = {
    // Vertical: the gauge centred below the header band, the percent labels
    // stacked up from its bottom edge, each scale image hanging below the
    // label above it.
    {48, {sLabel2, Top}, [](const M& m) { return Half(m.H(sPanel18) - m.H(sLabel2)); }},
    {133, {cZone1, Top}, [](const M& m) { return Half(m.H(sPanel3) + m.H(sPanel18) - m.H(cZone1)); }},
    {134, {PaintBox1, Top}, [](const M& m) { return m.T(cZone1); }},
    {135, {lbPercent10, Top},
     [](const M& m) { return m.T(cZone1) + m.H(cZone1) - Half(m.H(lbPercent10)) - 10; }},
    {136, {lbPercent20, Top}, [](const M& m) { return m.T(lbPercent10) - 60; }},
    {137, {lbPercent40, Top}, [](const M& m) { return m.T(lbPercent20) - 70; }},
    {138, {lbPercent60, Top}, [](const M& m) { return m.T(lbPercent40) - 70; }},
    {139, {lbPercent80, Top}, [](const M& m) { return m.T(lbPercent60) - 70; }},
    {140, {lbPercent100, Top}, [](const M& m) { return m.T(lbPercent80) - 70; }},
    {141, {imScale1, Top}, [](const M& m) { return m.T(lbPercent20) + m.H(lbPercent20) - 14; }},
    {142, {imScale2, Top}, [](const M& m) { return m.T(lbPercent40) + m.H(lbPercent40) - 10; }},
    {143, {imScale3, Top}, [](const M& m) { return m.T(lbPercent60) + m.H(lbPercent60) - 10; }},
    {144, {imScale4, Top}, [](const M& m) { return m.T(lbPercent80) + m.H(lbPercent80) - 10; }},
    {145, {imScale5, Top}, [](const M& m) { return m.T(lbPercent100) + m.H(lbPercent100) - 10; }},
    {146, {lbPercent, Top}, [](const M& m) { return m.T(imScale5) - m.H(lbPercent) - 10; }},
    {147, {stValue, Top}, [](const M& m) { return m.T(cZone1) - m.H(stValue) - 12; }},
    {148, {Label4, Top}, [](const M& m) { return m.T(Image1) - 20; }},
    {149, {btTresUp, Top}, [](const M& m) { return m.T(tbTreshold) - m.H(btTresUp) - 5; }},
    {150, {btTresDown, Top}, [](const M& m) { return m.T(tbTreshold) + m.H(tbTreshold) + 5; }},
    {151, {stTreshold, Top}, [](const M& m) { return m.T(btTresUp) - m.H(stTreshold) - 5; }},
    {152, {lbTreshold_new, Top}, [](const M& m) { return m.T(stTreshold) - m.H(lbTreshold_new) - 5; }},
    {155, {Image2, Top}, [](const M& m) { return PlaceThresholdLine(m.T(cZone1), m.H(cZone1)).lineTop; }},
    {156, {lbTreshold, Top}, [](const M& m) { return PlaceThresholdLine(m.T(cZone1), m.H(cZone1)).labelTop; }},

    // Horizontal, normal frame. The header caption is centred before and
    // after the panel takes its width.
    {190, {sLabel2, Left}, HeaderCaptionLeft},
    {223, {sLabel2, Left}, HeaderCaptionLeft},
    {224, {lbPercent100, Left}, [](const M& m) { return Trunc(m.W(sPanel3) * Factor(0.13)); }},
    {225, {lbPercent10, Left}, ScaleLabelsLeft},
    {226, {lbPercent20, Left}, SameAsLabel10},
    {227, {lbPercent40, Left}, SameAsLabel10},
    {228, {lbPercent60, Left}, SameAsLabel10},
    {229, {lbPercent80, Left}, SameAsLabel10},
    {230, {imScale1, Left}, ScaleImagesLeft},
    {231, {imScale2, Left}, SameAsScale1},
    {232, {imScale3, Left}, SameAsScale1},
    {233, {imScale4, Left}, SameAsScale1},
    {234, {imScale5, Left}, SameAsScale1},
    {235, {lbPercent, Left}, PercentSignLeft},
    {236, {cZone1, Left}, GaugeLeft},
    {237, {PaintBox1, Left}, SameAsGauge},
    {238, {Image2, Left}, SameAsGauge},
    {239, {imSlider, Left}, SliderLeft},
    {240, {tbTreshold, Left}, TrackBarLeft},
    {241, {btTresDown, Left}, SameAsTrackBar},
    {242, {btTresUp, Left}, SameAsTrackBar},
    {243, {stTreshold, Left}, ValueBoxLeft},
    // The threshold caption ends at 87 % of the panel, nudged per language.
    {244, {lbTreshold, Left}, [](const M& m) { return Trunc(m.W(sPanel3) * Factor(0.87) - m.W(lbTreshold)); },
     kAlways, kCaptionAsEnglish},
    {244, {lbTreshold, Left},
     [](const M& m) { return Trunc(m.W(sPanel3) * Factor(0.87) - m.W(lbTreshold) + 5); }, kAlways, kGerman},

    // Horizontal, maximized: a row of the widest label, a 15 px gap, the gauge
    // and the caption is centred in the panel, and the rest follows it.
    {254, {sLabel2, Left}, HeaderCaptionLeft, kMax},
    {255, {lbPercent100, Left},
     [](const M& m) {
         return Half(m.W(sPanel3) - m.W(lbPercent100) - 15 - m.W(cZone1) - m.W(lbTreshold));
     },
     kMax},
    {256, {lbPercent10, Left}, ScaleLabelsLeft, kMax},
    {257, {lbPercent20, Left}, SameAsLabel10, kMax},
    {258, {lbPercent40, Left}, SameAsLabel10, kMax},
    {259, {lbPercent60, Left}, SameAsLabel10, kMax},
    {260, {lbPercent80, Left}, SameAsLabel10, kMax},
    {261, {imScale1, Left}, ScaleImagesLeft, kMax},
    {262, {imScale2, Left}, SameAsScale1, kMax},
    {263, {imScale3, Left}, SameAsScale1, kMax},
    {264, {imScale4, Left}, SameAsScale1, kMax},
    {265, {imScale5, Left}, SameAsScale1, kMax},
    {266, {lbPercent, Left}, PercentSignLeft, kMax},
    {267, {cZone1, Left}, GaugeLeft, kMax},
    {268, {PaintBox1, Left}, SameAsGauge, kMax},
    {269, {Image2, Left}, SameAsGauge, kMax},
    {270, {imSlider, Left}, SliderLeft, kMax},
    {271, {tbTreshold, Left}, TrackBarLeft, kMax},
    {272, {btTresDown, Left}, SameAsTrackBar, kMax},
    {273, {btTresUp, Left}, SameAsTrackBar, kMax},
    {274, {stTreshold, Left}, ValueBoxLeft, kMax},
    // Here the caption is tied to the line's right end.
    {275, {lbTreshold, Left}, [](const M& m) { return m.L(Image2) + m.W(Image2) - m.W(lbTreshold) - 20; }, kMax,
     kAllLanguages & ~kGerman},
    {275, {lbTreshold, Left}, [](const M& m) { return m.L(Image2) + m.W(Image2) - m.W(lbTreshold) - 15; }, kMax,
     kGerman},

    {288, {Label1, Left}, [](const M& m) { return m.L(Image1) + m.W(Image1) + 10; }},
    {291, {pbWaitTres, Left}, [](const M& m) { return Half(m.W(sPanel3) - m.W(pbWaitTres)); }},
};

}  // namespace

std::span<const Rule> SensitivityPanelRules() { return kRules; }

}  // namespace vellora::layout
