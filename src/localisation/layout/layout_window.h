#pragma once

#include "branding/branding.h"
#include "localisation/layout/layout_model.h"

#include <array>

class QWidget;

namespace vellora::layout {

// The main window as the layout pass sees it: its controls found by their
// object names. Reads a snapshot of their geometry and writes back only what
// a pass has written; the window's own docking then follows each write.
class LayoutWindow {
public:
    explicit LayoutWindow(QWidget& form);

    // A control the window does not have (the never-shown ones need not be
    // built) enters the snapshot with its place in the window definition, so
    // the rules that read it give what they would give with it built.
    LayoutModel Snapshot(bool windowMaximized, BrandingId branding) const;

    // Writes the properties the model records as written, control by control.
    void WriteBack(const LayoutModel& model) const;

    QWidget* Control(Ctl control) const { return controls_[static_cast<std::size_t>(control)]; }

private:
    QWidget& form_;
    std::array<QWidget*, kControlCount> controls_{};
};

}  // namespace vellora::layout
