/*
 * Small helpers the controls share: own-flag visibility, child listing, window centring,
 * mouse-event conversion and click counting. ClickTracker needs Press before Release for each
 * click.
 */
#include "platform/widgets/control.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace vellora {

bool IsVisibleFlag(const QWidget* control) {
    // isHidden reads only this widget's flag, unlike isVisible, which also needs every parent
    // shown.
    return !control->isHidden();
}

QList<QWidget*> ChildControls(const QWidget* container) {
    QList<QWidget*> controls;
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Top-level children such as dialogs parented here are windows, not controls, and are left
        // out.
        if (w != nullptr && !w->isWindow()) controls.append(w);
    }
    return controls;
}

void CentreWindowOn(QWidget& window, const QRect& area) {
    // An empty area, such as PrimaryScreenArea without a screen, leaves the window where it is.
    if (area.isEmpty()) return;
    QRect place(QPoint(0, 0), window.frameGeometry().size());
    place.moveCenter(area.center());
    window.move(place.topLeft());
}

QRect PrimaryScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void KeepMouseToItself(QWidget* control) {
    control->setAttribute(Qt::WA_NoMousePropagation);
}

MouseArgs MouseArgsOf(QWidget* sender, const QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    return {sender, event->button(), event->modifiers(), pos.x(), pos.y()};
}

void ClickTracker::Press(const QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::Release(const QWidget* control, const QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
    // Cleared each time, so a release without a fresh left press never counts as a click.
    pressed_ = false;
    return click;
}

}  // namespace vellora
