#include "localisation/layout/layout_model.h"

#include <optional>

namespace vellora::layout {

namespace {

enum class Dock { Left, Right, Top, Fill };

// The docking that a write of the pass can set off. The tool bar, the status
// line and what they hold are docked too, but the pass never changes their
// sizes or their parents', so the snapshot already holds their places.
struct DockLink {
    Ctl child;
    std::optional<Ctl> parent;  // none: the window's client area
    Dock dock;
};

constexpr DockLink kDockLinks[] = {
    {Ctl::pnLeft, std::nullopt, Dock::Left},
    {Ctl::pnRight, std::nullopt, Dock::Right},
    {Ctl::sPanel18, Ctl::sPanel3, Dock::Top},
    {Ctl::PanelUst, Ctl::PanelSetup, Dock::Fill},
};

constexpr std::uint8_t Bit(Prop p) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(p)); }

template <typename G>
auto& Field(G& g, Prop p) {
    switch (p) {
        case Prop::Left: return g.left;
        case Prop::Top: return g.top;
        case Prop::Width: return g.width;
        case Prop::Height: break;
    }
    return g.height;
}

}  // namespace

std::array<int, kControlCount> LayoutModel::InitialDockInsets() {
    std::array<int, kControlCount> insets{};
    // The sensitivity panel's lowered bevel is one pixel wide.
    insets[Index(Ctl::sPanel3)] = 1;
    return insets;
}

int LayoutModel::Get(Ctl c, Prop p) const {
    return Field(At(c), p);
}

void LayoutModel::Set(Ctl c, Prop p, int value) {
    Field(At(c), p) = value;
    written_[Index(c)] |= Bit(p);
    Redock(c);
}

bool LayoutModel::Written(Ctl c, Prop p) const {
    return (written_[Index(c)] & Bit(p)) != 0;
}

void LayoutModel::Redock(Ctl changed) {
    for (const DockLink& link : kDockLinks) {
        if (link.child != changed && link.parent != changed) {
            continue;
        }
        const int parentWidth = link.parent ? W(*link.parent) : window.clientWidth;
        const int parentHeight = link.parent ? H(*link.parent) : window.clientHeight;
        const int inset = link.parent ? DockInset(*link.parent) : 0;
        Geometry& child = At(link.child);
        switch (link.dock) {
            case Dock::Left:
                child.left = inset;
                break;
            case Dock::Right:
                child.left = parentWidth - inset - child.width;
                break;
            case Dock::Top:
                child.left = inset;
                child.top = inset;
                child.width = parentWidth - 2 * inset;
                break;
            case Dock::Fill:
                child = {inset, inset, parentWidth - 2 * inset, parentHeight - 2 * inset};
                break;
        }
    }
}

}  // namespace vellora::layout
