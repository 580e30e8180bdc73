/*
 * Wraps one serial device as the program's line port. ApplyPortParams copies the settings while
 * the port is closed, and OpenPort opens and configures the device from them. WritePort and
 * ReadPort move raw bytes, and each write first waits until GapMs have passed since the last read
 * or write recorded in LastIoTick.
 */
#include "link/vlor_com_port.h"

#include <cerrno>

#include "platform/com_port_catalogue.h"

namespace vellora {

// Built with the default clock.
VLORComPort LinePort;

// Because the tick starts at construction, a first write made within GapMs of start also waits.
VLORWin32BasePort::VLORWin32BasePort(Clock& clock) : clock_(clock) { LastIoTick = Tick(); }

VLORWin32BasePort::~VLORWin32BasePort() { ClosePort(); }

int VLORWin32BasePort::ApplyPortParams(const PortParamRecord& params) {
    ClosePort();
    Path = params.Path;
    ComNumber = params.ComNumber;
    BaudIndex = params.BaudIndex;
    Parity = params.Parity;
    StopBits = params.StopBits;
    TimeoutMs = params.TimeoutMs;
    GapMs = params.GapMs;
    return 0;
}

int VLORWin32BasePort::OpenPort() {
    // An empty Path is reported as ENOENT without any attempt to open a device.
    const int error = Path.empty() ? ENOENT : Handle.Open(Path);
    if (error != 0) {
        ReportPortOpenFailure(ComNumber, Path, error);
        return -1;
    }
    // Through BaudRateOfIndex, an out-of-range BaudIndex opens the port at 1200 baud.
    Handle.Configure({BaudRateOfIndex(BaudIndex), Parity, StopBits, TimeoutMs});
    Handle.DiscardInput();
    return 0;
}

int VLORWin32BasePort::ClosePort() {
    Handle.Close();
    return 0;
}

int VLORWin32BasePort::WritePort(const std::uint8_t* buf, std::uint32_t& len) {
    // Unsigned difference: right across the wrap of the 32-bit tick.
    if (GapMs > 0) {
        while (Tick() - LastIoTick.load() < static_cast<std::uint32_t>(GapMs)) clock_.SleepMs(1);
    }
    SerialTransfer sent;
    {
        std::lock_guard guard(Lock);
        if (Handle.IsOpen()) {
            Handle.DiscardInput();
            sent = Handle.Write(buf, len);
        }
    }
    len = static_cast<std::uint32_t>(sent.count);
    // The tick is taken after the write, even a failed one, so the gap counts from the end of that
    // write.
    LastIoTick = Tick();
    return sent.outcome == SerialOutcome::Complete ? 0 : -1;
}

int VLORWin32BasePort::ReadPort(std::uint8_t* buf, std::uint32_t& len) {
    const SerialTransfer received = Handle.Read(buf, len);
    len = static_cast<std::uint32_t>(received.count);
    LastIoTick = Tick();
    return received.outcome == SerialOutcome::Complete ? 0 : -1;
}

}  // namespace vellora
