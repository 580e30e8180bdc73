/*
 * Builds a 256-entry lookup table at compile time and folds each input byte through it.
 */
#include "link/crc8.h"

#include <array>

namespace vellora {

namespace {

constexpr std::array<std::uint8_t, 256> MakeTable() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        auto crc = static_cast<std::uint8_t>(i);
        for (int bit = 0; bit < 8; ++bit) {
            // Shifts right one bit, XORing in the reflected polynomial whenever the bit shifted
            // out was 1.
            crc = static_cast<std::uint8_t>((crc & 1) ? (crc >> 1) ^ 0x8C : crc >> 1);
        }
        table[i] = crc;
    }
    return table;
}

constexpr auto kTable = MakeTable();

}  // namespace

std::uint8_t Crc8(const std::uint8_t* data, std::size_t length) {
    std::uint8_t crc = 0;
    // One table lookup per byte; an empty input gives 0.
    for (std::size_t i = 0; i < length; ++i) crc = kTable[crc ^ data[i]];
    return crc;
}

}  // namespace vellora
