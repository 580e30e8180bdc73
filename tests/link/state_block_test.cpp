/*
 * Checks how a state block's four data bytes decode and are stored on a VLORPELIX1 and how the
 * info block decodes. It also checks how setup and status bytes are packed for a write by type
 * code, and which type codes the search accepts and how it groups them.
 */
#include <gtest/gtest.h>

#include "link/state_block.h"
#include "link/type_codes.h"
#include "link/vlor_device.h"

namespace vellora {
namespace {

// out as a frame operation fills it: out[1..4] the four data bytes.
std::array<std::uint8_t, 6> Out(std::uint8_t setup, std::uint8_t status, std::uint8_t measurement,
                                std::uint8_t supply) {
    // Bytes 0 and 5 stay zero because only out[1..4] are read.
    return {0, setup, status, measurement, supply, 0};
}

TEST(StateBlock, DecodesEveryField) {
    // 0x5A splits into 0101 above and 1010 below, giving the two 1s and step 10. 0xC9 gives letter
    // 1 from its low three bits, the alarm from bit 3 and supply status 3 from bits 6-7.
    const StateReading r = DecodeStateBlock(Out(0x5A, 0xC9, 77, 200).data());
    EXPECT_EQ(r.ThresholdStep, 10);
    EXPECT_EQ(r.SpeedIndex, 1);
    EXPECT_EQ(r.Mode, 1);
    EXPECT_EQ(r.Letter, 1);
    EXPECT_EQ(r.Alarm, 1);
    EXPECT_FALSE(r.LevelFlag);
    EXPECT_EQ(r.SupplyStatus, 3);
    EXPECT_EQ(r.Measurement, 77);
    EXPECT_FLOAT_EQ(r.SupplyRaw, 200.0f);

    // Setup 0xFF gives every setup field its top value. Status 0x37 gives letter 7 and sets bit 5,
    // the level flag, with bits 6-7 clear.
    const StateReading top = DecodeStateBlock(Out(0xFF, 0x37, 0, 0).data());
    EXPECT_EQ(top.ThresholdStep, 15);
    EXPECT_EQ(top.SpeedIndex, 3);
    EXPECT_EQ(top.Mode, 3);
    EXPECT_EQ(top.Letter, 7);
    EXPECT_TRUE(top.LevelFlag);
    EXPECT_EQ(top.SupplyStatus, 0);
}

TEST(StateBlock, LevelFlagChoosesWhichReadingIsStored) {
    VLORPELIX1 device(1, nullptr);
    device.SignalValue = 11;
    device.SignalLevel = 22;

    // Status 0x20 sets only the level flag, so 140 goes to SignalLevel and SignalValue keeps 11.
    StoreStateReading(device, 1, DecodeStateBlock(Out(0x00, 0x20, 140, 0).data()));
    EXPECT_EQ(device.SignalLevel, 140);
    EXPECT_EQ(device.SignalValue, 11);

    StoreStateReading(device, 1, DecodeStateBlock(Out(0x00, 0x00, 90, 0).data()));
    EXPECT_EQ(device.SignalValue, 90);
    EXPECT_EQ(device.SignalLevel, 140);
}

TEST(StateBlock, StoringLeavesIdentityAndHistoryAlone) {
    VLORPELIX1 device(4, nullptr);
    device.TypeCode = 43;
    device.FirmwareMajor = 2;
    StoreStateReading(device, 4, DecodeStateBlock(Out(0x5A, 0xC9, 77, 200).data()));
    EXPECT_EQ(device.Mode, 1);
    EXPECT_EQ(device.Letter, 1);
    EXPECT_EQ(device.ThresholdStep, 10);
    EXPECT_FLOAT_EQ(device.SupplyRaw, 200.0f);
    // Storing a reading leaves PrevMode at 255 and keeps the type code, firmware and logical
    // number.
    EXPECT_EQ(device.PrevMode, 255);
    EXPECT_EQ(device.TypeCode, 43);
    EXPECT_EQ(device.FirmwareMajor, 2);
    EXPECT_EQ(device.LogicalNumber, 4);
}

TEST(StateBlock, InfoBlock) {
    // The 9s in bytes 0 and 3 show that only out[1], out[2] and out[4] feed the checked fields.
    const std::array<std::uint8_t, 6> out{9, 3, 14, 9, 2, 0};
    const InfoReading info = DecodeInfoBlock(out.data());
    EXPECT_EQ(info.FirmwareMajor, 3);
    EXPECT_EQ(info.FirmwareMinor, 14);
    EXPECT_EQ(info.Variant, 2);
}

TEST(StateBlockWrite, StatusByteByTypeCode) {
    struct Case {
        std::uint8_t typeCode;
        std::uint8_t status;  // letter index 2 (shown as 3)
    } cases[] = {
        {17, 0x82}, {10, 0x82}, {16, 0x82}, {19, 0x82},  // compatibility models: bit 7
        {41, 0x02}, {43, 0x02}, {45, 0x02},              // current series
        {21, 0x02}, {23, 0x02}, {31, 0x02},              // second series: bit 7 clear
        {33, 0x02}, {37, 0x02},                          // no model name: bit 7 clear
        {32, 0x02},                                      // transmitter
    };
    // Setup 0x27 holds 2 in bits 4-5 and step 7 below it. The status byte carries letter 2, with
    // bit 7 added for compatibility codes only.
    for (const auto& c : cases) {
        EXPECT_EQ(StateBlockWrite(c.typeCode, 0, 2, 7, 2), (StateBlockBytes{0x27, c.status, 0, 0}))
            << "type code " << int(c.typeCode);
    }
}

TEST(StateBlockWrite, SetupByteKeepsEveryValueInItsOwnBits) {
    EXPECT_EQ(SetupByte(1, 1, 10), 0x5A);
    EXPECT_EQ(SetupByte(3, 3, 15), 0xFF);
    // Steps are clamped to 0..15, so they never spill into the bits above.
    EXPECT_EQ(SetupByte(0, 0, 16), 0x0F);   // a step past 15 stays 15
    EXPECT_EQ(SetupByte(0, 2, -1), 0x20);   // and one below 0 stays 0
    EXPECT_EQ(SetupByte(0, 0, 0), 0x00);
    // Letter 9 is 1001 in binary, and only its low three bits, 001, are kept.
    EXPECT_EQ(StatusByteForWrite(41, 9), 0x01);  // a letter never reaches bit 3
}

TEST(TypeCodes, Groups) {
    struct Case {
        int first, last;
        ModelGroup group;
    } cases[] = {
        {41, 45, ModelGroup::CurrentSeries}, {10, 10, ModelGroup::Compatibility},
        {16, 19, ModelGroup::Compatibility}, {21, 23, ModelGroup::SecondSeries},
        {31, 31, ModelGroup::SecondSeries},  {32, 32, ModelGroup::Transmitter},
        {33, 37, ModelGroup::Unnamed},
    };
    int grouped = 0;
    for (const auto& c : cases) {
        for (int t = c.first; t <= c.last; ++t, ++grouped) {
            EXPECT_EQ(ModelGroupOf(static_cast<std::uint8_t>(t)), c.group) << t;
            EXPECT_TRUE(SearchAccepts(static_cast<std::uint8_t>(t))) << t;
            EXPECT_EQ(SearchNeedsStateRead(static_cast<std::uint8_t>(t)), c.group == ModelGroup::Compatibility) << t;
        }
    }
    int accepted = 0;
    for (int t = 0; t < 256; ++t) accepted += SearchAccepts(static_cast<std::uint8_t>(t));
    // The groups cover 20 codes, and a sweep of all 256 values accepts exactly 20, so no other
    // code gets through.
    EXPECT_EQ(accepted, grouped);
    for (int t : {0, 9, 11, 12, 15, 20, 24, 30, 38, 40, 46, 255}) {
        EXPECT_EQ(ModelGroupOf(static_cast<std::uint8_t>(t)), ModelGroup::None) << t;
    }
}

}  // namespace
}  // namespace vellora
