#pragma once

#include <QMargins>
#include <QRect>

#include <vector>

class QWidget;

namespace vellora {

// Docking of a control to an edge of its parent (the class library's Align).
enum class Align { None, Top, Bottom, Left, Right, Client };

// One child of a container, as docking sees it: its own Visible flag and its
// present place. Children are given in their creation order.
struct DockItem {
    Align align = Align::None;
    bool visible = true;
    QRect place;
};

// Where docking puts each child inside the container's dockable area: first
// the top-docked ones, then bottom, left, right and last the filling ones, each
// taking its room off the remaining area. Within one edge the children keep
// their present order along it (ties in creation order). Hidden children and
// those not docked keep their place and take no room.
std::vector<QRect> DockPlaces(const QRect& area, const std::vector<DockItem>& children);

void SetAlign(QWidget* control, Align align);
Align AlignOf(const QWidget* control);

// The room a container keeps free at its edges for its bevel; docked children
// stay inside it. Zero unless set.
void SetDockInsets(QWidget* container, const QMargins& insets);
QMargins DockInsetsOf(const QWidget* container);

// Re-applies the docking of `container`'s children at once, and of theirs in
// turn where a docked child changed size.
void Realign(QWidget* container);

// Geometry writes that re-apply docking at once, whether or not the controls
// are on screen: a docked control returns to its edge, and the children docked
// inside a resized control follow it. (Qt itself tells a hidden widget of a
// new size only when it is shown.)
void SetBounds(QWidget* control, int left, int top, int width, int height);
void SetLeft(QWidget* control, int left);
void SetTop(QWidget* control, int top);
void SetWidth(QWidget* control, int width);
void SetHeight(QWidget* control, int height);

}  // namespace vellora
