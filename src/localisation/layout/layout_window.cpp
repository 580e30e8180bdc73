/*
 * Binds the form's widgets to control slots by object name and reads their geometry, dock insets,
 * address visibility and the PanelUst child order into a LayoutModel. After a pass, it writes back
 * only the properties the pass marked written. A caller takes a Snapshot, runs the pass on it,
 * then passes the model to WriteBack.
 */
#include "localisation/layout/layout_window.h"

#include "localisation/layout/design_geometry.h"
#include "platform/widgets/control.h"
#include "platform/widgets/docking.h"

#include <QWidget>

namespace vellora::layout {

namespace {

Geometry GeometryOf(const QWidget& w) {
    return {w.x(), w.y(), w.width(), w.height()};
}

}  // namespace

LayoutWindow::LayoutWindow(QWidget& form) : form_(form) {
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QByteArray name = w->objectName().toLatin1();
        if (const std::optional<Ctl> c = ControlByName(std::string_view(name.constData(), name.size()))) {
            QWidget*& slot = controls_[static_cast<std::size_t>(*c)];
            // When two widgets carry one control's name, the first one found keeps the slot.
            if (slot == nullptr) {
                slot = w;
            }
        }
    }
}

LayoutModel LayoutWindow::Snapshot(bool windowMaximized, BrandingId branding) const {
    LayoutModel model;
    // The window has no frame of its own: its outer size is its client size.
    model.window = {form_.width(), form_.height(), form_.width(), form_.height(), windowMaximized};
    model.branding = branding;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        const QWidget* w = controls_[i];
        // Design geometry stands in for an unbuilt control; only built ones get a dock inset.
        model.At(c) = w != nullptr ? GeometryOf(*w) : DesignGeometry(c);
        if (w != nullptr) {
            model.SetDockInset(c, DockInsetsOf(w).left());
        }
    }
    // Without the widget, the flag keeps the model's default.
    if (const QWidget* address = Control(Ctl::cbAddress)) {
        model.cbAddressVisible = IsVisibleFlag(address);
    }
    if (const QWidget* caption = Control(Ctl::lbAddress)) {
        model.lbAddressVisible = IsVisibleFlag(caption);
    }

    std::vector<Ctl> children;
    if (const QWidget* panel = Control(Ctl::PanelUst)) {
        // The panel's child order drives the bar-graph loops that place each segment from the
        // child before it.
        for (const QWidget* child : ChildControls(panel)) {
            const QByteArray name = child->objectName().toLatin1();
            if (const std::optional<Ctl> c = ControlByName(std::string_view(name.constData(), name.size()))) {
                children.push_back(*c);
            }
        }
    } else {
        children = DefinitionPanelUstOrder();
    }
    model.SetPanelUstChildren(std::move(children));
    return model;
}

void LayoutWindow::WriteBack(const LayoutModel& model) const {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        QWidget* w = controls_[i];
        // Unbuilt controls and those the pass never wrote are left alone.
        if (w == nullptr || !model.WrittenAny(c)) {
            continue;
        }
        // Only the written properties: the others keep what the window's own
        // docking has given them meanwhile.
        Geometry g = GeometryOf(*w);
        const Geometry& computed = model.At(c);
        if (model.Written(c, Prop::Left)) g.left = computed.left;
        if (model.Written(c, Prop::Top)) g.top = computed.top;
        if (model.Written(c, Prop::Width)) g.width = computed.width;
        if (model.Written(c, Prop::Height)) g.height = computed.height;
        // For example, a pass that writes Left 10 to a widget already at 10 changes nothing, so
        // SetBounds is skipped.
        if (g != GeometryOf(*w)) {
            SetBounds(w, g.left, g.top, g.width, g.height);
        }
    }
}

}  // namespace vellora::layout
