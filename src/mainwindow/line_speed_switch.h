#pragma once

#include <cstdint>
#include <optional>

namespace vellora {

// What a caller changes in the line speed switch.
struct LineSpeedSwitchOptions {
    // The reply time-out the port is reopened with; nothing keeps the caller's.
    std::optional<std::int32_t> reopenTimeoutMs;
    // A pause after the reopen, for the detectors to settle at the new speed.
    std::int64_t settleMs = 0;
};

// Switches every detector on the line and then the port to 19200 baud: the
// broadcast (number 0xFF, parameter 1, value 4), the port closed, PortParams
// at baud index 4 applied and the port reopened. Nothing is looked at: two
// detectors answering the broadcast garble its reply, and a failed reopen
// shows up as failed reads afterwards. Callers set PortParams before it.
void SwitchLineSpeed(const LineSpeedSwitchOptions& options = {});

}  // namespace vellora
