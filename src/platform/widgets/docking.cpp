/*
 * Docks child widgets to a container's edges. Each control's Align is kept as a dynamic property;
 * DockPlaces computes every child's rectangle from plain rectangles alone, and Realign reads a
 * container's children, applies those rectangles, then re-docks children whose size changed. One
 * shared event filter re-docks on resize, move, show and hide, and SetBounds and its siblings
 * re-dock after writing geometry. A per-container flag stops Realign from running again inside
 * itself.
 */
#include "platform/widgets/docking.h"

#include "platform/widgets/control.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace vellora {
namespace {

constexpr char kAlignProperty[] = "vcl_align";
constexpr char kInsetsProperty[] = "vcl_dock_insets";
// True only while Realign writes this container's children.
constexpr char kRealigningProperty[] = "vcl_realigning";

// Whether `a` lies before `b` along the edge both are docked to.
bool LiesBefore(Align align, const QRect& a, const QRect& b) {
    switch (align) {
        case Align::Top: return a.top() < b.top();
        case Align::Bottom: return a.top() + a.height() > b.top() + b.height();
        case Align::Left: return a.left() < b.left();
        case Align::Right: return a.left() + a.width() > b.left() + b.width();
        default: return false;
    }
}

// Watches docked controls and their containers for what Qt does report (size
// changes of visible widgets, a docked child shown or hidden) and re-docks.
class DockWatcher final : public QObject {
public:
    // One filter object for the whole program, created on first use.
    static DockWatcher& Instance() {
        static DockWatcher watcher;
        return watcher;
    }

    // Watch runs for the same widget many times; removing first leaves the filter installed once.
    void Watch(QWidget* w) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is installed only through Watch, which takes widgets, so the cast holds.
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Resize:
                // A resized container re-docks its own children; a resized docked child also
                // changes the room its siblings get, so its parent re-docks too.
                Realign(w);
                if (AlignOf(w) != Align::None && w->parentWidget()) Realign(w->parentWidget());
                break;
            case QEvent::Move:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                // A docked child moved by other code is pulled back into its docked place, and one
                // shown or hidden frees or takes room along its edge.
                if (AlignOf(w) != Align::None && w->parentWidget()) Realign(w->parentWidget());
                break;
            default:
                break;
        }
        // Events are only watched, never consumed.
        return false;
    }
};

bool HasDockedChildren(const QWidget* container) {
    for (const QWidget* child : ChildControls(container)) {
        if (AlignOf(child) != Align::None) return true;
    }
    return false;
}

// The parent first, since its re-dock may resize this control again; this control's own children
// only when its size actually changed.
void AfterGeometryWrite(QWidget* control, const QSize& oldSize) {
    if (AlignOf(control) != Align::None && control->parentWidget()) Realign(control->parentWidget());
    if (control->size() != oldSize) Realign(control);
}

}  // namespace

// Edges are served in the order Top, Bottom, Left, Right, Client, each docked child cutting a
// strip from the room left. Area 100x80, a Top child 20 high and a Left child 30 wide: Top gets
// (0,0,100,20), Left (0,20,30,60), a Client child (30,20,70,60). Hidden or undocked children keep
// their own rectangle.
std::vector<QRect> DockPlaces(const QRect& area, const std::vector<DockItem>& children) {
    std::vector<QRect> places;
    places.reserve(children.size());
    for (const DockItem& child : children) places.push_back(child.place);

    QRect rest = area;
    for (Align align : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].align == align && children[i].visible) order.push_back(i);
        }
        // A stable sort keeps creation order among children at the same position along the edge.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return LiesBefore(align, children[a].place, children[b].place);
        });
        for (std::size_t i : order) {
            const QRect& own = children[i].place;
            QRect& place = places[i];
            switch (align) {
                case Align::Top:
                    place = QRect(rest.left(), rest.top(), rest.width(), own.height());
                    rest.setTop(rest.top() + own.height());
                    break;
                case Align::Bottom:
                    place = QRect(rest.left(), rest.top() + rest.height() - own.height(), rest.width(),
                                  own.height());
                    // The room left can go negative when docked children need more than the area;
                    // the clamp below stops the places from doing so.
                    rest.setHeight(rest.height() - own.height());
                    break;
                case Align::Left:
                    place = QRect(rest.left(), rest.top(), own.width(), rest.height());
                    rest.setLeft(rest.left() + own.width());
                    break;
                case Align::Right:
                    place = QRect(rest.left() + rest.width() - own.width(), rest.top(), own.width(),
                                  rest.height());
                    rest.setWidth(rest.width() - own.width());
                    break;
                case Align::Client:
                    // The room left is not reduced, so several Client children all get the same
                    // rectangle.
                    place = rest;
                    break;
                case Align::None:
                    break;
            }
            // A docked control never gets a negative size, whatever room is left.
            place.setWidth(std::max(0, place.width()));
            place.setHeight(std::max(0, place.height()));
        }
    }
    return places;
}

void SetAlign(QWidget* control, Align align) {
    control->setProperty(kAlignProperty, static_cast<int>(align));
    if (align == Align::None) return;
    DockWatcher::Instance().Watch(control);
    if (QWidget* parent = control->parentWidget()) {
        DockWatcher::Instance().Watch(parent);
        Realign(parent);
    }
}

Align AlignOf(const QWidget* control) {
    const QVariant v = control->property(kAlignProperty);
    return v.isValid() ? static_cast<Align>(v.toInt()) : Align::None;
}

void SetDockInsets(QWidget* container, const QMargins& insets) {
    container->setProperty(kInsetsProperty, QVariant::fromValue(insets));
    Realign(container);
}

QMargins DockInsetsOf(const QWidget* container) {
    const QVariant v = container->property(kInsetsProperty);
    return v.isValid() ? v.value<QMargins>() : QMargins();
}

void Realign(QWidget* container) {
    // A setGeometry below sends resize and move events that reach this function again for this
    // container; the flag makes those calls return.
    if (container == nullptr || container->property(kRealigningProperty).toBool()) return;
    // A container without docked children is left entirely alone.
    if (!HasDockedChildren(container)) return;
    container->setProperty(kRealigningProperty, true);

    const QList<QWidget*> children = ChildControls(container);
    std::vector<DockItem> items;
    items.reserve(children.size());
    for (const QWidget* child : children) {
        items.push_back({AlignOf(child), IsVisibleFlag(child), child->geometry()});
    }
    // Places are in the container's own coordinates, shrunk by its insets.
    const QRect area = QRect(QPoint(0, 0), container->size()).marginsRemoved(DockInsetsOf(container));
    const std::vector<QRect> places = DockPlaces(area, items);

    // QPointer turns null if a child is destroyed while geometries are written, so the loop after
    // skips it.
    std::vector<QPointer<QWidget>> resized;
    for (qsizetype i = 0; i < children.size(); ++i) {
        QWidget* child = children[i];
        const QRect& place = places[static_cast<std::size_t>(i)];
        // Children already in place get no setGeometry and so send no events.
        if (child->geometry() == place) continue;
        const bool sizeChanged = child->size() != place.size();
        child->setGeometry(place);
        if (sizeChanged) resized.emplace_back(child);
    }
    // Cleared before the children re-dock, so later events on this container re-dock it again.
    container->setProperty(kRealigningProperty, false);
    for (const QPointer<QWidget>& child : resized) {
        // The watcher sees resizes only of visible widgets, so resized children re-dock their own
        // children here as well.
        if (child) Realign(child);
    }
}

// Negative sizes become 0; the docking is then brought up to date with the new geometry.
void SetBounds(QWidget* control, int left, int top, int width, int height) {
    const QSize oldSize = control->size();
    control->setGeometry(left, top, std::max(0, width), std::max(0, height));
    AfterGeometryWrite(control, oldSize);
}

// SetLeft, SetTop, SetWidth and SetHeight each keep the other three values and go through
// SetBounds.
void SetLeft(QWidget* control, int left) {
    SetBounds(control, left, control->y(), control->width(), control->height());
}

void SetTop(QWidget* control, int top) {
    SetBounds(control, control->x(), top, control->width(), control->height());
}

void SetWidth(QWidget* control, int width) {
    SetBounds(control, control->x(), control->y(), width, control->height());
}

void SetHeight(QWidget* control, int height) {
    SetBounds(control, control->x(), control->y(), control->width(), height);
}

}  // namespace vellora
