/*
 * Gives each ViewColour fixed RGB values, except WindowText, which is read from the application
 * palette at each call so it follows the current palette.
 */
#include "liveview/view_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace vellora {

QColor ToQColor(ViewColour colour) {
    switch (colour) {
    case ViewColour::Red: return QColor(255, 0, 0);
    case ViewColour::Green: return QColor(3, 166, 74);
    case ViewColour::ScrollBar: return QColor(200, 200, 200);
    case ViewColour::Silver: return QColor(192, 192, 192);
    case ViewColour::Gray: return QColor(128, 128, 128);
    case ViewColour::White: return QColor(255, 255, 255);
    case ViewColour::WindowText: return QGuiApplication::palette().color(QPalette::WindowText);
    }
    // Reached only for a value outside the enumerators, and gives an invalid QColor.
    return {};
}

}  // namespace vellora
