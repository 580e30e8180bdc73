/*
 * Tests how a write of a detector's state block is built, checked and stored. StateBlockBytesFor
 * turns a device record and one StateChange into four data bytes, EchoCheckFor and EchoAccepted
 * decide how much of the detector's echo must match, and StoreEchoedField copies the changed field
 * from the echo into the record. WriteStateBlock joins these steps over the simulated line of the
 * DetectorChangeTest fixture, which records the requests sent, the injected faults and the
 * messages. The cases show the setup byte holding the threshold step in bits 0-3, the speed in
 * bits 4-5 and the mode in bits 6-7, and the status byte holding the letter in its low bits with
 * bit 7 as the compatibility flag.
 */
#include "mainwindow/state_block_write.h"

#include "detector_change_fixture.h"
#include "startup_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vellora::change_test {
namespace {

struct FrameCase {
    const char* name;
    std::uint8_t typeCode;
    // The record the bytes are built from; sent is the expected four data bytes.
    std::int32_t mode, speedIndex, thresholdStep, letter;  // the record
    StateChange change;
    StateBlockBytes sent;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class StateBlockFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(StateBlockFrameTest, BytesComeFromTheRecordWithTheChangedFieldReplaced) {
    const FrameCase& c = GetParam();
    VLORPELIX1 record(1, nullptr);
    record.TypeCode = c.typeCode;
    record.Mode = c.mode;
    record.SpeedIndex = c.speedIndex;
    // ThresholdStep is a byte in the record, hence the cast.
    record.ThresholdStep = static_cast<std::uint8_t>(c.thresholdStep);
    record.Letter = c.letter;
    EXPECT_EQ(StateBlockBytesFor(record, c.change), c.sent);
}

constexpr auto kLetter = StateField::Letter;
constexpr auto kTransmitter = StateWriteForm::TransmitterLetter;

// Worked from the cases: speed 1 with step 7 gives the setup byte 0x10 | 7 = 0x17, speed 2 gives
// 0x20 | 7 = 0x27 (39), mode 1 adds 0x40 for 0x57, and step 12 gives 0x1C. Steps of 20 and -3 are
// held at 0x1F and 0x10. For type codes 17, 18 and 10 the status byte gets bit 7, so letter 4 goes
// as 132 and letter 1 as 129.
INSTANTIATE_TEST_SUITE_P(
    Writes, StateBlockFrameTest,
    ::testing::Values(
        // Letter 5 chosen: the letter goes as 4; compatibility models set bit 7.
        FrameCase{"Letter_CurrentSeries", 41, 0, 1, 7, 1, {kLetter, 4}, {0x17, 4, 0, 0}},
        FrameCase{"Letter_Compatibility", 17, 0, 1, 7, 1, {kLetter, 4}, {0x17, 132, 0, 0}},
        FrameCase{"Letter_CompatibilityTen", 10, 0, 1, 7, 1, {kLetter, 2}, {0x17, 130, 0, 0}},
        // Types without a fixed letter form carry the letter, bit 7 clear.
        FrameCase{"Letter_SecondSeries", 21, 0, 1, 7, 1, {kLetter, 4}, {0x17, 4, 0, 0}},
        FrameCase{"Letter_Unnamed", 35, 0, 1, 7, 1, {kLetter, 4}, {0x17, 4, 0, 0}},
        // The transmitter is told its letter alone.
        FrameCase{"Letter_Transmitter", 32, 0, 1, 7, 1, {kLetter, 2, kTransmitter}, {0, 2, 0, 0}},
        // The wizard's letter write has no transmitter form.
        FrameCase{"Letter_TransmitterNormalForm", 32, 0, 1, 7, 1, {kLetter, 2}, {0x17, 2, 0, 0}},
        FrameCase{"Speed", 41, 0, 0, 7, 1, {StateField::SpeedIndex, 2}, {39, 1, 0, 0}},
        FrameCase{"Speed_Compatibility", 18, 0, 0, 7, 1, {StateField::SpeedIndex, 2}, {39, 129, 0, 0}},
        FrameCase{"AlignmentOn", 42, 0, 1, 7, 2, {StateField::Mode, 1}, {0x57, 2, 0, 0}},
        FrameCase{"AlignmentOff", 42, 1, 1, 7, 2, {StateField::Mode, 0}, {0x17, 2, 0, 0}},
        FrameCase{"Threshold", 41, 0, 1, 7, 1, {StateField::ThresholdStep, 12}, {0x1C, 1, 0, 0}},
        FrameCase{"Threshold_AboveRange", 41, 0, 1, 7, 1, {StateField::ThresholdStep, 20}, {0x1F, 1, 0, 0}},
        FrameCase{"Threshold_BelowRange", 41, 0, 1, 7, 1, {StateField::ThresholdStep, -3}, {0x10, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EchoCheckTest, LettersAreCheckedOnTheStatusByteTheTransmitterNotAtAll) {
    // A letter write needs only the status byte to come back, the transmitter form needs nothing,
    // and every other field needs both bytes to match.
    EXPECT_EQ(EchoCheckFor({StateField::Letter, 3}), EchoCheck::StatusByteOnly);
    EXPECT_EQ(EchoCheckFor({StateField::Letter, 3, StateWriteForm::TransmitterLetter}), EchoCheck::None);
    for (StateField field : {StateField::Mode, StateField::SpeedIndex, StateField::ThresholdStep}) {
        EXPECT_EQ(EchoCheckFor({field, 1}), EchoCheck::BothBytes);
    }

    const StateBlockBytes sent{0x17, 0x84, 0, 0};
    // The echoes carry the setup byte at index 1 and the status byte at index 2.
    const std::uint8_t same[6] = {0, 0x17, 0x84};
    const std::uint8_t otherSetup[6] = {0, 0x18, 0x84};
    const std::uint8_t otherStatus[6] = {0, 0x17, 0x04};
    EXPECT_TRUE(EchoAccepted(EchoCheck::BothBytes, sent, same));
    EXPECT_FALSE(EchoAccepted(EchoCheck::BothBytes, sent, otherSetup));
    EXPECT_FALSE(EchoAccepted(EchoCheck::BothBytes, sent, otherStatus));
    // Under StatusByteOnly, a setup byte that differs is still accepted.
    EXPECT_TRUE(EchoAccepted(EchoCheck::StatusByteOnly, sent, otherSetup));
    EXPECT_FALSE(EchoAccepted(EchoCheck::StatusByteOnly, sent, otherStatus));
    EXPECT_TRUE(EchoAccepted(EchoCheck::None, sent, otherStatus));
}

TEST(EchoStoreTest, EachFieldIsTakenFromItsBitsOfTheEcho) {
    VLORPELIX1 record(1, nullptr);
    const std::uint8_t echo[6] = {0, 0xE9, 0xBD};  // mode 3, speed 2, step 9; letter 5 with bits above it
    // 0xE9 splits into 11, 10 and 1001 in bits 7-6, 5-4 and 3-0, and 0xBD ends in 101, the letter
    // bits.
    StoreEchoedField(record, StateField::Mode, echo);
    StoreEchoedField(record, StateField::SpeedIndex, echo);
    StoreEchoedField(record, StateField::ThresholdStep, echo);
    StoreEchoedField(record, StateField::Letter, echo);
    EXPECT_EQ(record.Mode, 3);
    EXPECT_EQ(record.SpeedIndex, 2);
    EXPECT_EQ(record.ThresholdStep, 9);
    EXPECT_EQ(record.Letter, 5);
}

using StateBlockWriteTest = DetectorChangeTest;

TEST_F(StateBlockWriteTest, AnAcceptedWriteStoresTheEchoedValue) {
    // An accepted write changes the record and the simulated detector alike, with exactly one
    // request to the device's number and the state block.
    EXPECT_EQ(WriteStateBlock(*device, {StateField::SpeedIndex, 2}), WriteOutcome::Accepted);
    EXPECT_EQ(device->SpeedIndex, 2);
    EXPECT_EQ(line.DetectorAt(kNumber)->state.speedIndex, 2);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].request.Number(), kNumber);
    EXPECT_EQ(Writes()[0].request.Block(), frame::kStateBlock);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StateBlockWriteTest, AFailedExchangeIsRepeatedOnceAtOnce) {
    // The first reply fails its CRC check, so the identical request goes again without any pause
    // on the clock.
    line.InjectFault(kNumber, sim::Fault::BadCrc().Times(1));
    EXPECT_EQ(WriteStateBlock(*device, {StateField::ThresholdStep, 11}), WriteOutcome::Accepted);
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].request.bytes, writes[1].request.bytes);
    EXPECT_EQ(device->ThresholdStep, 11);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_TRUE(clock.pauses.empty()) << "the repeat goes at once";
}

TEST_F(StateBlockWriteTest, TwoFailuresShowOneMessageAndChangeNothing) {
    line.InjectFault(kNumber, sim::Fault::WrongReplyCode().Times(2));
    // Two failed exchanges end the write with one "Connection failed." message, and the record's
    // mode stays 0.
    EXPECT_EQ(WriteStateBlock(*device, {StateField::Mode, 1}), WriteOutcome::LinkFailed);
    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")});
    EXPECT_EQ(device->Mode, 0);
}

TEST_F(StateBlockWriteTest, AnEchoOfOtherBytesChangesNothingSilently) {
    // An echoed setup byte of 0x27 does not match the one sent for speed 0, so the write is
    // rejected without a message and the record keeps speed 1.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x27, 1)).Times(1));
    EXPECT_EQ(WriteStateBlock(*device, {StateField::SpeedIndex, 0}), WriteOutcome::EchoMismatch);
    EXPECT_EQ(device->SpeedIndex, 1);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StateBlockWriteTest, ALetterWriteIgnoresTheEchoedSetupByte) {
    // The echoed setup byte 0x5F is ignored for a letter write; the status byte 6 matches the
    // letter sent, so the write is accepted.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x5F, 6)).Times(1));
    EXPECT_EQ(WriteStateBlock(*device, {StateField::Letter, 6}), WriteOutcome::Accepted);
    EXPECT_EQ(device->Letter, 6);
    EXPECT_EQ(device->SpeedIndex, 1) << "only the written field is taken from the echo";
}

// A record that holds another detector's type code or state (the chosen
// one's reading failed, or no poll of it has come yet) gives a write none of
// its values: the addressed detector (type 41) is asked first, and without
// its answer nothing is written. Detector 5 is a compatibility model, whose
// code would set bit 7 of the status byte.
TEST_F(StateBlockWriteTest, AWriteIsBuiltFromTheAddressedDetectorsOwnIdentityAndState) {
    struct Case {
        const char* what;
        bool typeOfFive;
        // typeOfFive and stateOfFive make the record hold detector 5's identity or state; failing
        // names the command whose replies are lost, and failures how many times they are lost.
        bool stateOfFive;
        std::uint8_t failing;  // the command whose replies are lost
        int failures;
        std::vector<std::string> requests;
        WriteOutcome outcome;
    } cases[] = {
        {"state read first", false, true, frame::kReadBlock, 0, {"R3.3", "W3"}, WriteOutcome::Accepted},
        {"state read again at once", false, true, frame::kReadBlock, 1, {"R3.3", "R3.3", "W3"}, WriteOutcome::Accepted},
        {"state not read", false, true, frame::kReadBlock, 2, {"R3.3", "R3.3"}, WriteOutcome::LinkFailed},
        {"identity asked first", true, false, frame::kIdentify, 0, {"I3", "W3"}, WriteOutcome::Accepted},
        {"identity asked again at once", true, false, frame::kIdentify, 1, {"I3", "I3", "W3"}, WriteOutcome::Accepted},
        {"no identity", true, false, frame::kIdentify, 2, {"I3", "I3"}, WriteOutcome::LinkFailed},
        {"both asked", true, true, frame::kIdentify, 0, {"I3", "R3.3", "W3"}, WriteOutcome::Accepted},
    };
    for (const Case& c : cases) {
        // Sets the record up as though its last identity or state came from detector 5 (type 17,
        // speed 2, letter 6) or from the addressed detector itself.
        device->StoreIdentity(c.typeOfFive ? 5 : kNumber, c.typeOfFive ? 17 : 41);
        device->StateOf = c.stateOfFive ? 5 : kNumber;
        device->Mode = 0;
        device->SpeedIndex = c.stateOfFive ? 2 : 1;
        device->ThresholdStep = 12;
        device->Letter = c.stateOfFive ? 6 : 1;
        line.Log().Clear();
        messages.Clear();
        clock.pauses.clear();
        // Faults hit only the named command, so the other requests of the case go through.
        if (c.failures > 0) line.InjectFault(kNumber, sim::Fault::BadCrc().OnlyFor(c.failing).Times(c.failures));

        EXPECT_EQ(WriteStateBlock(*device, {StateField::ThresholdStep, 11}), c.outcome) << c.what;
        // I3 asks detector 3 for its identity, R3.3 reads its block 3, and W3 writes. A failed
        // request is repeated once, and a second failure ends the write before W3.
        EXPECT_EQ(startup_test::Words(line.Requests()), c.requests) << c.what;
        if (c.outcome == WriteOutcome::Accepted) {
            ASSERT_EQ(Writes().size(), 1u) << c.what;
            // Threshold 11 with the detector's own speed 1 gives 0x10 | 11 = 0x1B, and its own
            // letter 1 goes with bit 7 clear, as type 41 needs.
            EXPECT_EQ(DataBytesOf(Writes()[0]), (std::array<std::uint8_t, 4>{0x1B, 1, 0, 0})) << c.what;
            EXPECT_TRUE(device->HoldsTypeOfSelected() && device->HoldsStateOfSelected()) << c.what;
            EXPECT_EQ(device->TypeCode, 41) << c.what;
            EXPECT_EQ(device->Letter, 1) << c.what;
            EXPECT_TRUE(messages.Messages().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Connection failed.")}) << c.what;
            // On failure the record still shows whose identity and state it holds, so they are not
            // taken for the addressed detector's.
            EXPECT_EQ(device->TypeOf, c.typeOfFive ? 5 : kNumber) << c.what;
            EXPECT_EQ(device->StateOf, c.stateOfFive ? 5 : kNumber) << c.what;
        }
        line.ClearFaults();
    }
    // After all the cases the simulated detector still has its own speed and letter, so no write
    // carried detector 5's values.
    EXPECT_EQ(line.DetectorAt(kNumber)->state.speedIndex, 1) << "never 5's speed";
    EXPECT_EQ(line.DetectorAt(kNumber)->state.letter, 1) << "never 5's letter";
    EXPECT_FALSE(line.DetectorAt(kNumber)->state.compatibilityBit) << "never 5's letter form";
}

TEST_F(StateBlockWriteTest, TheTransmitterLetterIsTakenFromWhateverComesBack) {
    // Echo status 0x0D: its low three bits give letter 5 although 2 was sent, and the setup byte
    // 0x99 is not looked at.
    line.InjectFault(kNumber, sim::Fault::Garbage(EchoReply(kNumber, 0x99, 0x0D)).Times(1));
    EXPECT_EQ(WriteStateBlock(*device, {StateField::Letter, 2, StateWriteForm::TransmitterLetter}),
              WriteOutcome::Accepted);
    EXPECT_EQ(device->Letter, 5);
}

}  // namespace
}  // namespace vellora::change_test
