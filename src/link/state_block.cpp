/*
 * Takes state-block and info-block replies apart into plain readings, stores a state reading into
 * the detector record, and builds the four data bytes of a state-block write. Decoding and storing
 * are separate calls, so a reading can be compared with == before it is stored. The write side
 * packs the same setup-byte layout that the decoder unpacks, and adds a status bit that depends on
 * the model group of the type code.
 */
#include "link/state_block.h"

#include <algorithm>

#include "link/type_codes.h"
#include "link/vlor_device.h"

namespace vellora {

StateReading DecodeStateBlock(const std::uint8_t* out) {
    const std::uint8_t setup = out[1];
    const std::uint8_t status = out[2];
    StateReading reading;
    // For setup byte 0x5A (0101 1010) this gives step 10, speed index 1 and mode 1.
    reading.ThresholdStep = setup & 0x0F;
    reading.SpeedIndex = (setup >> 4) & 3;
    reading.Mode = setup >> 6;
    reading.Letter = status & 7;
    reading.Alarm = (status >> 3) & 1;
    reading.LevelFlag = ((status >> 5) & 1) != 0;
    reading.SupplyStatus = status >> 6;
    reading.Measurement = out[3];
    reading.SupplyRaw = static_cast<float>(out[4]);
    return reading;
}

void StoreStateReading(VLORPELIX1& device, int number, const StateReading& reading) {
    // StateOf takes the number that was read, which is what HoldsStateOfSelected compares with
    // LogicalNumber.
    device.StateOf = number;
    device.ThresholdStep = reading.ThresholdStep;
    device.SpeedIndex = reading.SpeedIndex;
    device.Mode = reading.Mode;
    device.Letter = reading.Letter;
    device.Alarm = reading.Alarm;
    device.SupplyStatus = reading.SupplyStatus;
    if (reading.LevelFlag) {
        device.SignalLevel = reading.Measurement;
    } else {
        device.SignalValue = reading.Measurement;
    }
    device.SupplyRaw = reading.SupplyRaw;
}

// out[3] is not part of the info reading.
InfoReading DecodeInfoBlock(const std::uint8_t* out) { return {out[1], out[2], out[4]}; }

std::uint8_t SetupByte(std::int32_t mode, std::int32_t speedIndex, std::int32_t thresholdStep) {
    // Example: mode 1, speed 2 and step 20 give 64 + 32 + 15 = 111 (0x6F).
    const std::int32_t step = std::clamp(thresholdStep, 0, 15);
    return static_cast<std::uint8_t>((mode & 3) << 6 | (speedIndex & 3) << 4 | step);
}

std::uint8_t StatusByteForWrite(std::uint8_t typeCode, std::int32_t letter) {
    const auto bits = static_cast<std::uint8_t>(letter & 7);
    // Letter 9 is masked to 1, and for a compatibility type code the byte then becomes 0x81.
    return ModelGroupOf(typeCode) == ModelGroup::Compatibility ? bits | 0x80 : bits;
}

StateBlockBytes StateBlockWrite(std::uint8_t typeCode, std::int32_t mode, std::int32_t speedIndex,
                                std::int32_t thresholdStep, std::int32_t letter) {
    // The last two data bytes are always zero.
    return {SetupByte(mode, speedIndex, thresholdStep), StatusByteForWrite(typeCode, letter), 0, 0};
}

}  // namespace vellora
