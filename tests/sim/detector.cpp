/*
 * Packs a simulated detector's state into the setup and status bytes of block 3, measures and
 * checks request frames, and answers them through Respond. Respond reads or changes the Detector
 * it is given and builds an 8-byte reply with MakeReply. It does not check the frame's length, CRC
 * or number itself, so it expects a complete frame.
 */
#include "sim/detector.h"

#include "link/crc8.h"
#include "link/port_params.h"

namespace vellora::sim {

// Bits 7-6 hold the mode, bits 5-4 the speed index and bits 3-0 the threshold step. For example,
// mode 1, speed 2 and step 9 give 0x40 | 0x20 | 0x09 = 0x69.
std::uint8_t Detector::SetupByte() const {
    return static_cast<std::uint8_t>((state.mode & 3) << 6 | (state.speedIndex & 3) << 4 |
                                     (state.thresholdStep & 15));
}

// Bits 2-0 hold the letter, bit 3 the alarm, bit 5 is set for a level reading and bits 7-6 hold
// the supply status; the compatibility bit is not included.
std::uint8_t Detector::StatusByte(bool levelReading) const {
    return static_cast<std::uint8_t>((state.letter & 7) | (state.alarm ? 0x08 : 0) | (levelReading ? 0x20 : 0) |
                                     (state.supplyStatus & 3) << 6);
}

// A frame counts as complete only at exactly the expected length, so a frame with extra bytes is
// not complete either.
bool Request::Complete() const { return bytes.size() >= 2 && bytes.size() == RequestLength(bytes); }

// The last byte is the CRC of all the bytes before it.
bool Request::CrcOk() const { return Complete() && Crc8(bytes.data(), bytes.size() - 1) == bytes.back(); }

// Command 0x05 in byte 1 marks a 3-byte Identify frame; with fewer than two bytes in, the answer
// is 8.
std::size_t RequestLength(const std::vector<std::uint8_t>& start) {
    return start.size() >= 2 && start[1] == 0x05 ? 3 : 8;
}

// Byte 7 of the reply is the CRC over bytes 0..6.
Reply MakeReply(std::uint8_t first, std::uint8_t code, std::array<std::uint8_t, 5> data) {
    Reply reply{first, code, data[0], data[1], data[2], data[3], data[4], 0};
    reply[7] = Crc8(reply.data(), 7);
    return reply;
}

std::optional<Reply> Respond(Detector& d, const Request& r) {
    // Taken before any number change below, so every reply carries the number the request was
    // addressed to.
    const auto me = static_cast<std::uint8_t>(d.number);
    if (r.IsIdentify()) return MakeReply(me, 0x46, {0, d.typeCode, 0, 0, 0});

    if (r.IsReadBlock()) {
        if (r.Block() == 2) return MakeReply(me, 0x42, {0, d.info.firmwareMajor, d.info.firmwareMinor, 0, d.info.variant});
        if (r.Block() == 3) {
            // Selector 1 asks for a level reading: bit 5 of the status byte is set and signalLevel
            // is sent instead of signalValue.
            const bool level = r.Selector() == 1;
            return MakeReply(me, 0x42, {0, d.SetupByte(), d.StatusByte(level),
                                        level ? d.state.signalLevel : d.state.signalValue, d.state.supply});
        }
        // The key block and blocks unknown here: the signal value, as the key block gives it.
        return MakeReply(me, 0x42, {0, d.state.signalValue, 0, 0, 0});
    }

    if (r.IsWriteBlock()) {
        if (r.Block() == 3) {
            const std::uint8_t setup = r.At(3);
            const std::uint8_t status = r.At(4);
            // Type code 32 keeps its setup; only the letter and the compatibility bit are taken.
            if (d.typeCode != 32) {
                d.state.thresholdStep = setup & 15;
                d.state.speedIndex = (setup >> 4) & 3;
                d.state.mode = setup >> 6;
            }
            d.state.letter = status & 7;
            d.state.compatibilityBit = (status & 0x80) != 0;
        }
        // Built from the stored state, so a write to another block echoes the current setup and
        // letter unchanged.
        const auto echoedStatus = static_cast<std::uint8_t>(d.state.letter | (d.state.compatibilityBit ? 0x80 : 0));
        return MakeReply(me, 0x43, {0, d.SetupByte(), echoedStatus, 0, 0});
    }

    if (r.IsSetDeviceParam()) {
        // The reply is built before the parameter change, so a new number or speed only applies to
        // later requests.
        const Reply reply = MakeReply(me, 0x40, {0, 0, 0, 0, 0});
        switch (r.Parameter()) {
        case 0:
            // Numbers above 31 are ignored; parameter 1 sets the baud from an index, and parameter
            // 3 resets the number to 0.
            if (r.Value() <= 31) d.number = r.Value();
            break;
        case 1: d.baud = BaudRateOfIndex(r.Value()); break;
        case 3: d.number = 0; break;
        default: break;
        }
        return reply;
    }
    // Commands other than these four get no reply.
    return std::nullopt;
}

}  // namespace vellora::sim
