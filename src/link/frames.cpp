/*
 * Builds the request frames and checks replies. Every eight-byte request comes from one builder:
 * the number's low byte, the command, five parameter bytes, then the CRC of those seven. Identify
 * is shorter: number, command, and the CRC of those two.
 */
#include "link/frames.h"

#include "link/crc8.h"

namespace vellora {

namespace {

RequestFrame EightByteFrame(int number, std::uint8_t command, std::uint8_t b2, std::uint8_t b3,
                            std::uint8_t b4, std::uint8_t b5, std::uint8_t b6) {
    RequestFrame frame;
    // Only the low byte is kept: number 259 goes out as 3. Byte 7 starts as 0 and is not part of
    // the CRC.
    frame.bytes = {static_cast<std::uint8_t>(number & 0xFF), command, b2, b3, b4, b5, b6, 0};
    frame.bytes[7] = Crc8(frame.bytes.data(), 7);
    frame.length = 8;
    return frame;
}

}  // namespace

RequestFrame IdentifyFrame(int number) {
    RequestFrame frame;
    // The bytes after index 2 stay zero; length 3 marks only the first three as the frame.
    frame.bytes[0] = static_cast<std::uint8_t>(number & 0xFF);
    frame.bytes[1] = frame::kIdentify;
    frame.bytes[2] = Crc8(frame.bytes.data(), 2);
    frame.length = 3;
    return frame;
}

RequestFrame ReadBlockFrame(int number, std::uint8_t block, std::uint8_t selector) {
    return EightByteFrame(number, frame::kReadBlock, block, selector, 0, 0, 0);
}

RequestFrame ReadBlockAltFrame(int number, std::uint8_t block, std::uint8_t selector) {
    // Same as ReadBlockFrame except that the selector sits in byte 4 instead of byte 3.
    return EightByteFrame(number, frame::kReadBlock, block, 0, selector, 0, 0);
}

RequestFrame WriteBlockFrame(int number, std::uint8_t block, std::uint8_t data1, std::uint8_t data2,
                             std::uint8_t data3, std::uint8_t data4) {
    return EightByteFrame(number, frame::kWriteBlock, block, data1, data2, data3, data4);
}

RequestFrame SetDeviceParamFrame(int number, std::uint8_t parameter, std::uint8_t value) {
    return EightByteFrame(number, frame::kSetDeviceParam, parameter, value, 0, 0, 0);
}

int CheckReply(const ReplyFrame& reply, std::uint8_t replyCode) {
    if (Crc8(reply.data(), 7) != reply[7]) return -2;
    // A correct CRC around the wrong reply code is an answer to some other
    // request (a late one, or another detector's): it counts as corrupt.
    if (reply[1] != replyCode) return -2;
    return 0;
}

}  // namespace vellora
