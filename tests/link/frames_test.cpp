/*
 * Checks the line's CRC-8, the byte layout of each request builder, that only a number's low byte
 * is sent, and that CheckReply needs both a matching CRC and the expected reply code, on worked
 * replies and then on 100000 seeded random ones.
 */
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
    // With no input nothing is read and the result is 0.
    EXPECT_EQ(Crc8(nullptr, 0), 0x00);
}

TEST(RequestFrames, WorkedFramesCarryTheirCrc) {
    // Each frame ends in the CRC-8 of the bytes before it. The identify request is three bytes,
    // and the block requests run to eight.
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
    // ReadBlockFrame puts its last argument in byte 3 and ReadBlockAltFrame puts it in byte 4,
    // with a zero in the other byte.
    EXPECT_EQ(Bytes(read).at(3), 2);
    EXPECT_EQ(Bytes(read).at(4), 0);
    EXPECT_EQ(Bytes(alt).at(3), 0);
    EXPECT_EQ(Bytes(alt).at(4), 2);
    // A block write is the number, 0x03, the block, four data bytes and the CRC over the first
    // seven.
    EXPECT_EQ(Bytes(write), (std::vector<std::uint8_t>{7, 0x03, 3, 0x27, 0x82, 0x11, 0x22,
                                                       Crc8(write.bytes.data(), 7)}));
    EXPECT_EQ(Bytes(param).at(1), 0x00);
    EXPECT_EQ(Bytes(param).at(3), 12);
}

TEST(RequestFrames, OnlyTheLowEightBitsOfTheNumberGoOnTheWire) {
    // 256 and 511 keep only their low byte, and 257 builds the same frame as 1.
    EXPECT_EQ(IdentifyFrame(256).bytes[0], 0x00);
    EXPECT_EQ(IdentifyFrame(511).bytes[0], 0xFF);
    EXPECT_EQ(Bytes(ReadBlockFrame(257, 3, 0)), Bytes(ReadBlockFrame(1, 3, 0)));
}

// The data in bytes 2 to 6 is fixed and byte 7 holds a correct CRC, so a failure can come only
// from the change a case makes.
ReplyFrame Reply(std::uint8_t first, std::uint8_t code) {
    ReplyFrame reply{first, code, 1, 2, 3, 4, 5, 0};
    reply[7] = Crc8(reply.data(), 7);
    return reply;
}

TEST(CheckReply, NeedsBothTheCrcAndTheReplyCode) {
    ReplyFrame badCrc = Reply(0, 0x46);
    // Flipping one CRC bit leaves the reply code right, so the -2 comes from the CRC check alone.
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

// The line's CRC-8 computed bit by bit (reflected polynomial 0x8C), apart
// from the program's table.
std::uint8_t BitwiseCrc8(const std::uint8_t* data, std::size_t length) {
    std::uint8_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool feedback = ((crc ^ (data[i] >> bit)) & 1) != 0;
            crc = static_cast<std::uint8_t>(crc >> 1);
            if (feedback) crc ^= 0x8C;
        }
    }
    return crc;
}

// Random replies, each made to be good or bad in a known way: the expected
// answer comes from how the reply was made, not from the rule under test.
TEST(CheckReply, RandomRepliesGiveWhatTheyWereMadeToGive) {
    constexpr std::uint8_t kCode = 0x42;
    // The fixed seed repeats the same replies on every run, so a reported case number can be
    // replayed.
    std::mt19937 random(7);
    auto byte = [&random] { return static_cast<std::uint8_t>(random()); };
    auto sealed = [](ReplyFrame reply) {
        reply[7] = BitwiseCrc8(reply.data(), 7);
        return reply;
    };
    for (int i = 0; i < 100000; ++i) {
        ReplyFrame reply;
        for (auto& b : reply) b = byte();
        reply[1] = kCode;
        reply = sealed(reply);  // a good reply, from any number, with any data
        int expected = 0;
        switch (i % 4) {
        case 0:
            break;
        case 1:  // one bit lost on the line, anywhere but the unchecked number
            // 1 + random() % 7 picks a byte from 1 to 7 and the shift picks one of its eight bits.
            reply[1 + random() % 7] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            expected = -2;
            break;
        case 2: {  // a sound frame answering another command
            std::uint8_t other = byte();
            // The code is forced to differ from kCode before resealing, so only the code is wrong.
            if (other == kCode) other ^= 0x01;
            reply[1] = other;
            reply = sealed(reply);
            expected = -2;
            break;
        }
        case 3: {  // noise: eight bytes whose last is not their CRC
            // The value lies in 1..255, so the XOR always changes byte 7 away from the CRC.
            const std::uint8_t wrong = static_cast<std::uint8_t>(1 + random() % 255);
            reply[7] ^= wrong;
            expected = -2;
            break;
        }
        }
        // The four kinds cycle with i % 4, 25000 of each. ASSERT stops at the first mismatch.
        ASSERT_EQ(CheckReply(reply, kCode), expected) << "case " << i;
    }
}

}  // namespace
}  // namespace vellora
