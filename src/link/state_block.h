#pragma once

#include <array>
#include <cstdint>

namespace vellora {

class VLORPELIX1;

// A state-block reply taken apart. out is a frame operation's reply data:
// out[1] setup byte, out[2] status byte, out[3] measurement, out[4] supply.
struct StateReading {
    std::uint8_t ThresholdStep = 0;  // setup bits 0-3
    std::int32_t SpeedIndex = 0;     // setup bits 4-5
    std::int32_t Mode = 0;           // setup bits 6-7
    std::int32_t Letter = 0;         // status bits 0-2
    std::uint8_t Alarm = 0;          // status bit 3
    bool LevelFlag = false;          // status bit 5: the measurement is the signal level
    std::int32_t SupplyStatus = 0;   // status bits 6-7
    std::uint8_t Measurement = 0;
    float SupplyRaw = 0;

    bool operator==(const StateReading&) const = default;
};

StateReading DecodeStateBlock(const std::uint8_t* out);

// Stores a reading of the detector at `number` into the record: of
// SignalLevel and SignalValue only the one the level flag names; the other
// keeps its value.
void StoreStateReading(VLORPELIX1& device, int number, const StateReading& reading);

// The info block: out[1] firmware major, out[2] minor, out[4] variant.
struct InfoReading {
    std::int32_t FirmwareMajor = 0;
    std::int32_t FirmwareMinor = 0;
    std::int32_t Variant = 0;
};

InfoReading DecodeInfoBlock(const std::uint8_t* out);

// The setup byte of a state-block write: Mode x 64 + SpeedIndex x 16 +
// ThresholdStep. The step is clamped to 0..15 and mode and speed kept to
// their two bits, so that no value spills into its neighbour's bits.
std::uint8_t SetupByte(std::int32_t mode, std::int32_t speedIndex, std::int32_t thresholdStep);

// The status byte of a state-block write: the letter 0..7 in bits 0-2, and
// bit 7 set for the compatibility models; all else 0.
std::uint8_t StatusByteForWrite(std::uint8_t typeCode, std::int32_t letter);

// The four data bytes of a state-block write from the record, with one value
// changed by the caller beforehand: setup, status, 0, 0.
using StateBlockBytes = std::array<std::uint8_t, 4>;
StateBlockBytes StateBlockWrite(std::uint8_t typeCode, std::int32_t mode, std::int32_t speedIndex,
                                std::int32_t thresholdStep, std::int32_t letter);

}  // namespace vellora
