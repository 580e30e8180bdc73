#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

#include "link/crc8.h"
#include "link/frames.h"

namespace vellora {
namespace {

std::vector<std::uint8_t> Bytes(const RequestFrame& frame) {
    return {frame.bytes.begin(), frame.bytes.begin() + frame.length};
}

TEST(Crc8, PublishedCheckValueAndEmptyInput) {
    constexpr std::string_view check = "123456789";
    EXPECT_EQ(Crc8(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xA1);
    EXPECT_EQ(Crc8(nullptr, 0), 0x00);
}

TEST(RequestFrames, WorkedFramesCarryTheirCrc) {
    EXPECT_EQ(Bytes(IdentifyFrame(0)), (std::vector<std::uint8_t>{0x00, 0x05, 0x3F}));
    EXPECT_EQ(Bytes(ReadBlockFrame(1, 3, 0)),
              (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x1D}));
    EXPECT_EQ(Bytes(SetDeviceParamFrame(0xFF, 1, 4)),
              (std::vector<std::uint8_t>{0xFF, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0xC5}));
}

TEST(RequestFrames, FieldsSitWhereTheCommandPutsThem) {
    const auto read = ReadBlockFrame(7, 35, 2);
    const auto alt = ReadBlockAltFrame(7, 35, 2);
    const auto write = WriteBlockFrame(7, 3, 0x27, 0x82, 0x11, 0x22);
    const auto param = SetDeviceParamFrame(7, 0, 12);
    EXPECT_EQ(Bytes(read).at(3), 2);
    EXPECT_EQ(Bytes(read).at(4), 0);
    EXPECT_EQ(Bytes(alt).at(3), 0);
    EXPECT_EQ(Bytes(alt).at(4), 2);
    EXPECT_EQ(Bytes(write), (std::vector<std::uint8_t>{7, 0x03, 3, 0x27, 0x82, 0x11, 0x22,
                                                       Crc8(write.bytes.data(), 7)}));
    EXPECT_EQ(Bytes(param).at(1), 0x00);
    EXPECT_EQ(Bytes(param).at(3), 12);
}

TEST(RequestFrames, OnlyTheLowEightBitsOfTheNumberGoOnTheWire) {
    EXPECT_EQ(IdentifyFrame(256).bytes[0], 0x00);
    EXPECT_EQ(IdentifyFrame(511).bytes[0], 0xFF);
    EXPECT_EQ(Bytes(ReadBlockFrame(257, 3, 0)), Bytes(ReadBlockFrame(1, 3, 0)));
}

ReplyFrame Reply(std::uint8_t first, std::uint8_t code) {
    ReplyFrame reply{first, code, 1, 2, 3, 4, 5, 0};
    reply[7] = Crc8(reply.data(), 7);
    return reply;
}

TEST(CheckReply, NeedsBothTheCrcAndTheReplyCode) {
    ReplyFrame badCrc = Reply(0, 0x46);
    badCrc[7] ^= 1;
    struct Case {
        const char* what;
        ReplyFrame reply;
        std::uint8_t expectedCode;
        int result;
    } cases[] = {
        {"good identify reply", Reply(0, 0x46), 0x46, 0},
        {"first byte is not looked at", Reply(0x9C, 0x42), 0x42, 0},
        {"wrong CRC", badCrc, 0x46, -2},
        {"good CRC, reply code of another command", Reply(0, 0x42), 0x43, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckReply(c.reply, c.expectedCode), c.result) << c.what;
}

// Whatever eight bytes come back, the answer is 0 exactly for a good frame
// with the right code, and -2 otherwise.
TEST(CheckReply, AnyEightBytesGiveZeroOrMinusTwo) {
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        ReplyFrame reply;
        for (auto& b : reply) b = static_cast<std::uint8_t>(random());
        if (i % 4 == 0) reply[7] = Crc8(reply.data(), 7);
        const bool good = Crc8(reply.data(), 7) == reply[7] && reply[1] == 0x42;
        ASSERT_EQ(CheckReply(reply, 0x42), good ? 0 : -2);
    }
}

}  // namespace
}  // namespace vellora
