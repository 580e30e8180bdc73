#pragma once

#include "link/state_block.h"

#include <cstdint>

namespace vellora {

class VLORPELIX1;

// The one way a window changes a detector's state block: the four bytes are
// built from the device record with one field replaced, written (once more at
// once when the exchange fails), the echo compared, and only an accepted echo
// is stored into the record. The record must hold the addressed detector's
// own identity and state for that: where it holds another's, they are read
// first. Main thread only.

// Lets the detector finish with an identity request before the next request.
inline constexpr std::int64_t kPauseAfterIdentifyMs = 100;

// The field a write changes.
enum class StateField { Mode, SpeedIndex, ThresholdStep, Letter };

// How the write is laid out. The main screen tells the transmitter unit its
// letter alone: setup byte 0, the bare letter, and whatever it echoes is taken.
enum class StateWriteForm { Normal, TransmitterLetter };

// What the echo must repeat for the write to count.
enum class EchoCheck { BothBytes, StatusByteOnly, None };

enum class WriteOutcome {
    Accepted,      // the record holds the echoed value
    EchoMismatch,  // the detector answered with other bytes: nothing changed, nothing shown
    // Both attempts of the write, or of a read it needed, failed:
    // "Connection failed." was shown, nothing changed.
    LinkFailed,
};

struct StateChange {
    StateField field = StateField::Mode;
    std::int32_t value = 0;
    StateWriteForm form = StateWriteForm::Normal;
};

// The bytes sent: setup, status, 0, 0. The status byte carries the letter in
// the form of the record's type code; values are kept to their bit fields
// (a threshold step clamped to 0..15).
StateBlockBytes StateBlockBytesFor(const VLORPELIX1& device, const StateChange& change);

// Letters are checked on the status byte alone, the transmitter's letter not
// at all, everything else on both bytes.
EchoCheck EchoCheckFor(const StateChange& change);

// Whether a reply (out[1] setup, out[2] status) repeats what was sent.
bool EchoAccepted(EchoCheck check, const StateBlockBytes& sent, const std::uint8_t* out);

// Stores the written field as the echo gives it; a mode as its 2-bit value,
// the value a poll decodes.
void StoreEchoedField(VLORPELIX1& device, StateField field, const std::uint8_t* out);

// Make the record hold the selected detector's type code or state, reading
// it (once more at once when the exchange fails) where it holds another's.
// False when that read failed: "Connection failed." was shown and nothing
// changed.
bool HoldIdentityOfSelected(VLORPELIX1& device);
bool HoldStateOfSelected(VLORPELIX1& device);

// The whole write to the detector at the record's logical number.
WriteOutcome WriteStateBlock(VLORPELIX1& device, const StateChange& change);

}  // namespace vellora
