#pragma once

#include <cstdint>
#include <string>

namespace vellora {

// How the line port is to be opened. The main window and the wizard fill the
// one PortParams and hand it to ApplyPortParams, which copies it.
struct PortParamRecord {
    std::string Path;           // device path from ComPortPath; empty: no device
    std::int32_t ComNumber = 0;
    std::int32_t BaudIndex = 0;  // 0..4 = 1200, 2400, 4800, 9600, 19200 baud; others 1200
    std::int32_t Parity = 0;     // 0..4 none, odd, even, mark, space; others leave the device's
    std::int32_t StopBits = 0;   // 0..2 one, one and a half, two; others leave the device's
    std::int32_t TimeoutMs = 0;
    std::int32_t GapMs = 0;      // least quiet time before a write
};

extern PortParamRecord PortParams;

// Baud index of the line speed switch, and the rate of any index.
inline constexpr std::int32_t kBaudIndex1200 = 0;
inline constexpr std::int32_t kBaudIndex19200 = 4;
int BaudRateOfIndex(std::int32_t baudIndex);

}  // namespace vellora
