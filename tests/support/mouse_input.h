#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace vellora::test {

// Mouse input delivered the way the application delivers it: through
// QApplication::notify, so a press that a widget leaves unaccepted travels on
// to its parents as it would under a real pointer. Positions are in the
// widget's own coordinates; without one, the widget's centre.
void PressOn(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void MoveOn(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton);
void ReleaseOn(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void ClickOn(QWidget* widget);
void ClickOn(QWidget* widget, QPoint pos);

// The wheel turned under the pointer over the widget's centre, by whole
// notches: positive towards the user (down a list), negative away.
void WheelOn(QWidget* widget, int notches);
// The pointer entering and leaving a widget.
void PointerEnters(QWidget* widget);
void PointerLeaves(QWidget* widget);

}  // namespace vellora::test
