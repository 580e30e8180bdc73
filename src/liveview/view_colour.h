#pragma once

#include <QColor>

namespace vellora {

// The colours the live view paints with. Some of them are system colours, so
// the computations name them and the widgets turn them into pixels.
enum class ViewColour {
    Red,         // alarm and out-of-range values
    Green,       // the program's green, RGB 3, 166, 74 (4892163 as a class-library colour)
    ScrollBar,   // neutral value texts
    Silver,      // state fields while the link is lost
    Gray,        // the sensitivity gauge while the link is lost
    White,
    WindowText,
};

QColor ToQColor(ViewColour colour);

}  // namespace vellora
