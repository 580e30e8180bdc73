#pragma once

#include "branding/branding.h"
#include "localisation/layout/layout_controls.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vellora::layout {

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// What the pass sees of the window itself.
struct WindowState {
    // The window's outer size, which the rules call frmMain.Width and Height.
    int outerWidth = 0;
    int outerHeight = 0;
    // The client area, which the margins dock into.
    int clientWidth = 0;
    int clientHeight = 0;
    bool maximized = false;
};

// A snapshot of the main window's geometry that the layout rules run over
// without a display: every control's place and size, the window's sizes and
// maximized state, the two visibility flags the rules test and the bar-graph
// panel's child order. Writing a property through Set re-applies the docking
// that the window would apply at once, so the next rule reads what it would
// read in the window.
class LayoutModel {
public:
    WindowState window;
    bool cbAddressVisible = true;
    bool lbAddressVisible = true;
    BrandingId branding = BrandingId::Vellora;

    int L(Ctl c) const { return At(c).left; }
    int T(Ctl c) const { return At(c).top; }
    int W(Ctl c) const { return At(c).width; }
    int H(Ctl c) const { return At(c).height; }
    int Get(Ctl c, Prop p) const;

    // A rule's write: sets the property, records it as the pass's, and lets the
    // docked controls follow.
    void Set(Ctl c, Prop p, int value);

    // Reads and fills the snapshot itself: no docking, nothing recorded.
    const Geometry& At(Ctl c) const { return geometry_[Index(c)]; }
    Geometry& At(Ctl c) { return geometry_[Index(c)]; }

    // PanelUst's children in the window's order.
    const std::vector<Ctl>& PanelUstChildren() const { return panelUstChildren_; }
    void SetPanelUstChildren(std::vector<Ctl> children) { panelUstChildren_ = std::move(children); }

    // The border of a container inside which its docked children stay: the
    // sensitivity panel's 1-pixel bevel, and none for the others.
    int DockInset(Ctl container) const { return dockInset_[Index(container)]; }
    void SetDockInset(Ctl container, int inset) { dockInset_[Index(container)] = inset; }

    bool Written(Ctl c, Prop p) const;
    bool WrittenAny(Ctl c) const { return written_[Index(c)] != 0; }
    void ForgetWrites() { written_.fill(0); }

private:
    static std::size_t Index(Ctl c) { return static_cast<std::size_t>(c); }
    static std::array<int, kControlCount> InitialDockInsets();
    void Redock(Ctl changed);

    std::array<Geometry, kControlCount> geometry_{};
    std::array<std::uint8_t, kControlCount> written_{};
    std::array<int, kControlCount> dockInset_ = InitialDockInsets();
    std::vector<Ctl> panelUstChildren_;
};

}  // namespace vellora::layout
