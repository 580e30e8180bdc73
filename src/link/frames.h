#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vellora {

// The detector frames. A request is 3 bytes (Identify) or 8; every reply is 8:
// byte 1 the reply code, bytes 2-6 data, byte 7 the CRC-8 of bytes 0-6.
namespace frame {

inline constexpr std::uint8_t kBroadcastNumber = 0xFF;

inline constexpr std::uint8_t kIdentify = 0x05;
inline constexpr std::uint8_t kReadBlock = 0x02;
inline constexpr std::uint8_t kWriteBlock = 0x03;
inline constexpr std::uint8_t kSetDeviceParam = 0x00;

inline constexpr std::uint8_t kIdentifyReply = 0x46;
inline constexpr std::uint8_t kReadBlockReply = 0x42;
inline constexpr std::uint8_t kWriteBlockReply = 0x43;
inline constexpr std::uint8_t kSetDeviceParamReply = 0x40;

inline constexpr std::uint8_t kInfoBlock = 2;
inline constexpr std::uint8_t kStateBlock = 3;

// Selectors of a state-block read.
inline constexpr std::uint8_t kNormalReading = 0;
inline constexpr std::uint8_t kLevelReading = 1;

// Parameters of SetDeviceParam.
inline constexpr std::uint8_t kParamNumber = 0;      // value: the new number 1..31
inline constexpr std::uint8_t kParamLineSpeed = 1;   // value: baud index, sent to the broadcast number
inline constexpr std::uint8_t kParamNumberZero = 3;  // value: 0

inline constexpr std::size_t kReplyLength = 8;
// The reply bytes a frame operation hands back: reply bytes 2 to 7.
inline constexpr std::size_t kOutLength = 6;

}  // namespace frame

struct RequestFrame {
    std::array<std::uint8_t, 8> bytes{};
    std::uint32_t length = 0;
};

using ReplyFrame = std::array<std::uint8_t, frame::kReplyLength>;

// The requests, CRC included; only the low 8 bits of number go on the wire.
RequestFrame IdentifyFrame(int number);
RequestFrame ReadBlockFrame(int number, std::uint8_t block, std::uint8_t selector);
RequestFrame ReadBlockAltFrame(int number, std::uint8_t block, std::uint8_t selector);
RequestFrame WriteBlockFrame(int number, std::uint8_t block, std::uint8_t data1, std::uint8_t data2,
                             std::uint8_t data3, std::uint8_t data4);
RequestFrame SetDeviceParamFrame(int number, std::uint8_t parameter, std::uint8_t value);

// 0 when the reply's CRC and reply code are right, -2 otherwise. Byte 0 is
// not looked at.
int CheckReply(const ReplyFrame& reply, std::uint8_t replyCode);

}  // namespace vellora
