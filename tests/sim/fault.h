#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vellora::sim {

enum class FaultKind {
    Silence,         // no reply at all
    ShortReply,      // only the first shortLength bytes of the reply
    BadCrc,          // the reply with a wrong CRC byte
    WrongReplyCode,  // a reply code of another command, the CRC made to match
    Delay,           // the right reply, delay later
    Garbage,         // garbage instead of the reply, even where no detector would answer
};

// A fault for the requests addressed to one number, e.g.
//   line.InjectFault(3, Fault::BadCrc().Times(2));
struct Fault {
    FaultKind kind = FaultKind::Silence;
    int times = -1;  // requests it applies to; -1: until cleared
    std::size_t shortLength = 5;
    std::chrono::milliseconds delay{0};
    std::vector<std::uint8_t> garbage;  // empty: 8 bytes of noise
    std::optional<std::uint8_t> command;  // only requests with this command; nothing: all of them
    // false: the request never reaches the detector, which neither acts on it
    // nor answers; only noise (Garbage) comes back, if anything. true: the
    // detector does what it was asked and only its reply is spoilt.
    bool heard = true;

    static Fault Silence() { return Of(FaultKind::Silence); }
    static Fault ShortReply(std::size_t length = 5) {
        Fault f = Of(FaultKind::ShortReply);
        f.shortLength = length;
        return f;
    }
    static Fault BadCrc() { return Of(FaultKind::BadCrc); }
    static Fault WrongReplyCode() { return Of(FaultKind::WrongReplyCode); }
    static Fault Delay(std::chrono::milliseconds delay) {
        Fault f = Of(FaultKind::Delay);
        f.delay = delay;
        return f;
    }
    static Fault Garbage(std::vector<std::uint8_t> bytes = {}) {
        Fault f = Of(FaultKind::Garbage);
        f.garbage = std::move(bytes);
        return f;
    }
    // Only for the requests with that command byte (0x05 Identify, 0x02 read,
    // 0x03 write, 0x00 set parameter); the others are answered as usual.
    Fault OnlyFor(std::uint8_t commandByte) const {
        Fault f = *this;
        f.command = commandByte;
        return f;
    }
    Fault Unheard() const {
        Fault f = *this;
        f.heard = false;
        return f;
    }
    Fault Times(int count) const {
        Fault f = *this;
        f.times = count;
        return f;
    }

private:
    static Fault Of(FaultKind kind) {
        Fault f;
        f.kind = kind;
        return f;
    }
};

}  // namespace vellora::sim
