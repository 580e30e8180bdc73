#pragma once

#include <cstddef>
#include <cstdint>

namespace vellora {

// CRC-8/MAXIM-DOW (the 1-Wire CRC): polynomial 0x31 reflected (0x8C), initial
// value 0, no final XOR; "123456789" gives 0xA1. Every frame on the line ends
// in the CRC of the bytes before it.
std::uint8_t Crc8(const std::uint8_t* data, std::size_t length);

}  // namespace vellora
