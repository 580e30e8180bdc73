/*
 * Looks the index up in a fixed switch; a negative or too large index falls to the empty default.
 */
#include "liveview/speed_range_text.h"

namespace vellora {

QString SpeedRangeText(int speedIndex) {
    switch (speedIndex) {
    case 0: return QStringLiteral("0.1..10");
    case 1: return QStringLiteral("0.1..4");
    case 2: return QStringLiteral("0.1..1");
    default: return {};
    }
}

}  // namespace vellora
