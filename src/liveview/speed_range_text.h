#pragma once

#include <QString>

namespace vellora {

// The crossing-speed range of a speed index 0..2 as the speed fields show it
// ("0.1..10", "0.1..4", "0.1..1"); empty for any other index, which has no
// range of its own: a field never keeps the speed of another detector.
QString SpeedRangeText(int speedIndex);

}  // namespace vellora
