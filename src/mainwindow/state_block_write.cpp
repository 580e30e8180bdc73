/*
 * WriteStateBlock runs the steps in a fixed order. It first makes the shared device record hold
 * the addressed detector's type code and, for a normal write, its current fields. It then builds
 * the bytes from that record, sends them through the retrying exchange, judges the reply with
 * EchoCheckFor and EchoAccepted, and copies only the named field back into the record.
 */
#include "mainwindow/state_block_write.h"

#include "link/frames.h"
#include "link/vlor_device.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/ui_texts.h"
#include "platform/message_sink.h"

#include <array>

namespace vellora {

StateBlockBytes StateBlockBytesFor(const VLORPELIX1& device, const StateChange& change) {
    if (change.form == StateWriteForm::TransmitterLetter) {
        // The transmitter's letter keeps only the low three bits of the value, so a value of 9
        // sends status byte 1. Setup and the two trailing bytes are 0.
        return {0, static_cast<std::uint8_t>(change.value & 7), 0, 0};
    }
    // Starting from the record's own fields lets the three untouched fields go out unchanged. For
    // this reason a normal write reads the detector's state before the bytes are built.
    std::int32_t mode = device.Mode;
    std::int32_t speedIndex = device.SpeedIndex;
    std::int32_t thresholdStep = device.ThresholdStep;
    std::int32_t letter = device.Letter;
    switch (change.field) {
    case StateField::Mode: mode = change.value; break;
    case StateField::SpeedIndex: speedIndex = change.value; break;
    case StateField::ThresholdStep: thresholdStep = change.value; break;
    case StateField::Letter: letter = change.value; break;
    }
    return StateBlockWrite(device.TypeCode, mode, speedIndex, thresholdStep, letter);
}

EchoCheck EchoCheckFor(const StateChange& change) {
    if (change.form == StateWriteForm::TransmitterLetter) return EchoCheck::None;
    return change.field == StateField::Letter ? EchoCheck::StatusByteOnly : EchoCheck::BothBytes;
}

bool EchoAccepted(EchoCheck check, const StateBlockBytes& sent, const std::uint8_t* out) {
    switch (check) {
    // Reply byte 0 is never compared. Only setup and status are echo-checked; the two trailing
    // sent bytes are not.
    case EchoCheck::BothBytes: return out[1] == sent[0] && out[2] == sent[1];
    case EchoCheck::StatusByteOnly: return out[2] == sent[1];
    case EchoCheck::None: return true;
    }
    return false;
}

void StoreEchoedField(VLORPELIX1& device, StateField field, const std::uint8_t* out) {
    const StateReading echo = DecodeStateBlock(out);
    switch (field) {
    case StateField::Mode: device.Mode = echo.Mode; break;
    case StateField::SpeedIndex: device.SpeedIndex = echo.SpeedIndex; break;
    case StateField::ThresholdStep: device.ThresholdStep = echo.ThresholdStep; break;
    case StateField::Letter: device.Letter = echo.Letter; break;
    }
}

namespace {

// One exchange, once more at once when it fails; false with the failed
// exchange's message when both failed.
template <class Exchange>
bool ExchangedOnceOrTwice(Exchange&& exchange) {
    // A return of 0 counts as success, and the second exchange runs only when the first returned
    // non-zero. So 0 needs one exchange, while non-zero then 0 needs two and still succeeds.
    if (exchange() == 0 || exchange() == 0) return true;
    ShowMessage(UiTexts()[UiText::txtConnectionFailed]);
    return false;
}

}  // namespace

bool HoldIdentityOfSelected(VLORPELIX1& device) {
    if (device.HoldsTypeOfSelected()) return true;
    const int number = device.LogicalNumber;
    std::array<std::uint8_t, frame::kOutLength> out{};
    // The number is taken once, so both attempts address the same detector.
    if (!ExchangedOnceOrTwice([&] { return device.Identify(number, out.data()); })) return false;
    device.StoreIdentity(number, out[1]);
    MainThreadClock().SleepMs(kPauseAfterIdentifyMs);
    return true;
}

bool HoldStateOfSelected(VLORPELIX1& device) {
    if (device.HoldsStateOfSelected()) return true;
    const int number = device.LogicalNumber;
    std::array<std::uint8_t, frame::kOutLength> out{};
    if (!ExchangedOnceOrTwice(
            [&] { return device.ReadBlock(number, frame::kStateBlock, frame::kNormalReading, out.data()); })) {
        return false;
    }
    StoreStateReading(device, number, DecodeStateBlock(out.data()));
    return true;
}

WriteOutcome WriteStateBlock(VLORPELIX1& device, const StateChange& change) {
    // The type code decides the bytes of every write; the transmitter's letter
    // is the one write built from nothing else of the record.
    if (!HoldIdentityOfSelected(device)) return WriteOutcome::LinkFailed;
    // A transmitter-letter write uses nothing of the record but the type code, so it skips the
    // state read.
    if (change.form == StateWriteForm::Normal && !HoldStateOfSelected(device)) return WriteOutcome::LinkFailed;
    const StateBlockBytes sent = StateBlockBytesFor(device, change);
    const int number = device.LogicalNumber;
    std::array<std::uint8_t, frame::kOutLength> out{};
    if (!ExchangedOnceOrTwice([&] {
            return device.WriteBlock(number, frame::kStateBlock, sent[0], sent[1], sent[2], sent[3], out.data());
        })) {
        return WriteOutcome::LinkFailed;
    }
    // On a mismatch nothing is stored, and the record keeps the values it held before the write.
    if (!EchoAccepted(EchoCheckFor(change), sent, out.data())) return WriteOutcome::EchoMismatch;
    StoreEchoedField(device, change.field, out.data());
    return WriteOutcome::Accepted;
}

}  // namespace vellora
