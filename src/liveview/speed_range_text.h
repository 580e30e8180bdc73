#pragma once

#include <QString>

#include <optional>

namespace vellora {

// The crossing-speed range of a speed index 0..2 as the speed fields show it
// ("0.1..10", "0.1..4", "0.1..1"); nothing for any other index, whose field
// keeps its text.
std::optional<QString> SpeedRangeText(int speedIndex);

}  // namespace vellora
