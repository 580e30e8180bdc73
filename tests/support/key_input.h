#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace vellora::test {

// A key pressed and released on a widget, delivered the way the application
// delivers it (through QApplication::notify). text is what the key types.
void TypeKey(QWidget* widget, Qt::Key key, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Keys where the keyboard's go: to the control with the focus.
void KeyToFocus(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Latin-1 text typed to the control with the focus, one key a character.
void TypeToFocus(const char* text);

}  // namespace vellora::test
