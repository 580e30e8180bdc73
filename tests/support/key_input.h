#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace vellora::test {

// A key pressed and released on a widget, delivered the way the application
// delivers it (through QApplication::notify). text is what the key types.
void TypeKey(QWidget* widget, Qt::Key key, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vellora::test
