#pragma once

#include <cstdint>

namespace vellora {

// The model groups told apart by a detector's type code (its Identify reply).
enum class ModelGroup {
    None,           // no detector the program knows: a search counts it as not found
    CurrentSeries,  // 41..45
    Compatibility,  // 10, 16..19: status byte written with bit 7
    SecondSeries,   // 21..23, 31
    Transmitter,    // 32: takes the letter alone
    Unnamed,        // 33..37: no model name
};

inline constexpr std::uint8_t kTransmitterTypeCode = 32;

ModelGroup ModelGroupOf(std::uint8_t typeCode);

// Whether a search records a detector of this type code at all...
bool SearchAccepts(std::uint8_t typeCode);
// ...and whether it must also answer a state-block read to count as found.
bool SearchNeedsStateRead(std::uint8_t typeCode);

}  // namespace vellora
