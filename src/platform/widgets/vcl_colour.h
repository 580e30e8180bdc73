#pragma once

#include <QColor>

namespace vellora {

// A colour as the class library stores it: 0x00BBGGRR (4892163 is the
// program's green, red 3, green 166, blue 74).
QColor FromVclColour(int bgr);

// The system colours the window definition names, as a classic desktop
// theme shows them.
QColor ClBtnFace();
QColor ClScrollBar();
QColor ClSilver();
QColor ClAqua();

}  // namespace vellora
