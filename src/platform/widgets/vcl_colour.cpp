/*
 * Unpacks the red, green and blue bytes of a 0x00BBGGRR value into a QColor, ignoring the top
 * byte, and supplies fixed system colours.
 */
#include "platform/widgets/vcl_colour.h"

namespace vellora {

QColor FromVclColour(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor ClBtnFace() { return QColor(240, 240, 240); }
QColor ClScrollBar() { return QColor(200, 200, 200); }
QColor ClSilver() { return QColor(192, 192, 192); }
QColor ClAqua() { return QColor(0, 255, 255); }

}  // namespace vellora
