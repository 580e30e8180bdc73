#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vellora::sim {

using Reply = std::array<std::uint8_t, 8>;

// Firmware and variant, as block 2 gives them.
struct DetectorInfo {
    std::uint8_t firmwareMajor = 2;
    std::uint8_t firmwareMinor = 4;
    std::uint8_t variant = 0;
};

// What block 3 carries, as the detector holds it.
struct DetectorState {
    std::uint8_t mode = 0;           // 0 operating, 1 alignment; 2 and 3 kept as given
    std::uint8_t speedIndex = 0;     // 0..3
    std::uint8_t thresholdStep = 5;  // 0..15
    std::uint8_t letter = 0;         // 0..7
    bool compatibilityBit = false;   // bit 7 of the status byte as last written
    bool alarm = false;
    std::uint8_t supplyStatus = 0;   // 0..3
    std::uint8_t signalValue = 0;    // measurement of a normal reading (selector 0)
    std::uint8_t signalLevel = 0;    // measurement of a level reading (selector 1)
    std::uint8_t supply = 180;
};

// One simulated detector on the line.
struct Detector {
    explicit Detector(int number = 0, std::uint8_t typeCode = 41) : number(number), typeCode(typeCode) {}

    int number;  // logical number 0..31
    std::uint8_t typeCode;
    DetectorInfo info;
    DetectorState state;
    int baud = 1200;  // a detector starts at 1200 baud until the line speed switch

    std::uint8_t SetupByte() const;
    std::uint8_t StatusByte(bool levelReading) const;
};

// A request frame as it came off the line, taken apart. 3 bytes for Identify
// (command 0x05), 8 for every other command.
struct Request {
    std::vector<std::uint8_t> bytes;

    bool Complete() const;
    bool CrcOk() const;
    std::uint8_t Number() const { return At(0); }
    std::uint8_t Command() const { return At(1); }
    // Byte i of the frame, 0 when the frame is shorter.
    std::uint8_t At(std::size_t i) const { return i < bytes.size() ? bytes[i] : 0; }

    bool IsIdentify() const { return Command() == 0x05; }
    bool IsReadBlock() const { return Command() == 0x02; }
    bool IsWriteBlock() const { return Command() == 0x03; }
    bool IsSetDeviceParam() const { return Command() == 0x00; }
    // Block (read or write), selector (byte 3 of a read), parameter and value.
    std::uint8_t Block() const { return At(2); }
    std::uint8_t Selector() const { return At(3); }
    std::uint8_t Parameter() const { return At(2); }
    std::uint8_t Value() const { return At(3); }
};

// The length a request starting with these bytes will have (known once two
// bytes are in).
std::size_t RequestLength(const std::vector<std::uint8_t>& start);

// How a detector answers a complete request with a good CRC addressed to it,
// and what it does: a write of block 3 takes the setup byte and the letter
// (a transmitter the letter alone) and echoes what it now holds; number
// changes and the speed switch take effect after the reply. Commands it does
// not know get no reply.
std::optional<Reply> Respond(Detector& detector, const Request& request);

// A reply with its CRC: code in byte 1, data in bytes 2..6.
Reply MakeReply(std::uint8_t first, std::uint8_t code, std::array<std::uint8_t, 5> data);

}  // namespace vellora::sim
