#include "support/mouse_input.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace vellora::test {
namespace {

void Send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    // As from the window system, which only such a press gives the focus to
    // what it lands on. (sendEvent would mark it as the program's own.)
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(widget, &event);
}

}  // namespace

void PressOn(QWidget* widget, QPoint pos, Qt::MouseButton button) {
    Send(widget, QEvent::MouseButtonPress, pos, button, button);
}

void MoveOn(QWidget* widget, QPoint pos, Qt::MouseButtons buttons) {
    Send(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void ReleaseOn(QWidget* widget, QPoint pos, Qt::MouseButton button) {
    Send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void ClickOn(QWidget* widget) {
    ClickOn(widget, widget->rect().center());
}

void ClickOn(QWidget* widget, QPoint pos) {
    PressOn(widget, pos);
    ReleaseOn(widget, pos);
}

void WheelOn(QWidget* widget, int notches) {
    const QPointF local(widget->rect().center());
    const QPointF global(widget->mapToGlobal(local.toPoint()));
    // One notch of a common wheel is 120; turned towards the user it is negative.
    QWheelEvent event(local, global, QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(widget, &event);
}

void PointerEnters(QWidget* widget) {
    const QPointF local(widget->rect().center());
    QEnterEvent event(local, local, QPointF(widget->mapToGlobal(local.toPoint())));
    QCoreApplication::sendEvent(widget, &event);
}

void PointerLeaves(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace vellora::test
