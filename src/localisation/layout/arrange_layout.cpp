/*
 * Each entry point snapshots the main window into a LayoutModel through a LayoutWindow, runs rules
 * over that copy and hands it to WriteBack, so the rules read and write only the model.
 * ArrangeLayout runs the whole pass; the other two run a single rule set and take the snapshot as
 * not maximized.
 */
#include "localisation/layout/arrange_layout.h"

#include "liveview/sensitivity_display.h"
#include "localisation/layout/layout_pass.h"
#include "localisation/layout/layout_window.h"
#include "localisation/layout/segment_staircase.h"
#include "mainwindow/tfrm_main.h"

namespace vellora {

using layout::Ctl;
using layout::LayoutModel;
using layout::LayoutWindow;
using layout::Prop;

void ArrangeLayout(TfrmMain& form, int languageIndex, bool windowMaximized) {
    const LayoutWindow window(form);
    LayoutModel model = window.Snapshot(windowMaximized, form.branding().id);
    layout::RunLayoutPass(model, languageIndex);
    window.WriteBack(model);
}

void ShapeBarGraphSegments(TfrmMain& form) {
    const LayoutWindow window(form);
    LayoutModel model = window.Snapshot(false, form.branding().id);
    layout::ShapeSegmentHeights(model);
    window.WriteBack(model);
}

void PlaceThresholdLines(TfrmMain& form) {
    const LayoutWindow window(form);
    LayoutModel model = window.Snapshot(false, form.branding().id);
    const auto place = [&model](Ctl gauge, Ctl line, Ctl caption) {
        const ThresholdLinePlace p = PlaceThresholdLine(model.T(gauge), model.H(gauge));
        model.Set(line, Prop::Top, p.lineTop);
        model.Set(caption, Prop::Top, p.labelTop);
    };
    // The main screen's gauge and the wizard's gauge each get their line and caption tops from
    // that gauge's own top and height, read from the snapshot.
    place(Ctl::cZone1, Ctl::Image2, Ctl::lbTreshold);
    place(Ctl::cStepZone1, Ctl::imTresStep, Ctl::lbStepTres_new);
    window.WriteBack(model);
}

}  // namespace vellora
