#pragma once

#include <QList>
#include <Qt>

class QMouseEvent;
class QRect;
class QWidget;

namespace vellora {

// A control's own Visible flag, as the window definition and the handlers set
// it, whether or not its parents are on screen.
bool IsVisibleFlag(const QWidget* control);

// The child controls of a container in their creation order, which is the
// order of the window definition.
QList<QWidget*> ChildControls(const QWidget* container);

// Moves a top-level window so that its centre is the centre of `area` (in
// screen coordinates).
void CentreWindowOn(QWidget& window, const QRect& area);

// The primary screen's area free of panels, or an empty one without a screen.
QRect PrimaryScreenArea();

// Every control of the kit handles its own mouse presses: a click on a control
// never reaches the control beneath it, bound or not.
void KeepMouseToItself(QWidget* control);

// A mouse event as the handlers see it: the control that received it, the
// button and modifier keys, and the pointer in that control's coordinates.
struct MouseArgs {
    QWidget* sender = nullptr;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
};

MouseArgs MouseArgsOf(QWidget* sender, const QMouseEvent* event);

// A click as the class library counts it: the left button pressed on a control
// and released over the same control.
class ClickTracker {
public:
    void Press(const QMouseEvent* event);
    // Whether this release completes a click on `control`.
    bool Release(const QWidget* control, const QMouseEvent* event);

private:
    bool pressed_ = false;
};

}  // namespace vellora
