#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "link/port_params.h"
#include "platform/clock.h"
#include "platform/serial_device.h"

namespace vellora {

// The serial port every exchange goes through. It knows nothing of frames.
// Every operation returns 0 or -1 and never throws. Reads and writes on a
// closed port return -1 at once; a device that hangs up leaves the port
// closed, and ApplyPortParams plus OpenPort recover it.
//
// Two threads use the one port, each exchange under the line lock. Whoever
// closes, re-configures or re-opens it while the poll thread runs does so with
// polling paused or holding the line lock.
class VLORWin32BasePort {
public:
    explicit VLORWin32BasePort(Clock& clock = SystemClock());
    ~VLORWin32BasePort();
    VLORWin32BasePort(const VLORWin32BasePort&) = delete;
    VLORWin32BasePort& operator=(const VLORWin32BasePort&) = delete;

    // Closes the port and takes a copy of every field of the record.
    int ApplyPortParams(const PortParamRecord& params);
    // Opens Path exclusively and sets speed, framing and the time-out T;
    // pending input is thrown away. On failure one line on standard error
    // says why, and the port stays closed.
    int OpenPort();
    int ClosePort();
    // Waits out GapMs, throws away pending input, writes all len bytes.
    // len returns the bytes written.
    int WritePort(const std::uint8_t* buf, std::uint32_t& len);
    // Reads exactly len bytes within T + len ms, giving up earlier when more
    // than T ms pass between two bytes. len returns the bytes read; they stay
    // in buf even when the read fails.
    int ReadPort(std::uint8_t* buf, std::uint32_t& len);

    bool IsOpen() const { return Handle.IsOpen(); }

    SerialDevice Handle;
    std::string Path;
    std::int32_t ComNumber = 0;
    std::int32_t BaudIndex = 3;
    std::int32_t Parity = 0;
    std::int32_t StopBits = 2;
    std::int32_t TimeoutMs = 100;
    std::int32_t GapMs = 0;
    std::atomic<std::uint32_t> LastIoTick{0};  // clock milliseconds, wrapping
    std::mutex Lock;                           // held by WritePort only

private:
    std::uint32_t Tick() const { return static_cast<std::uint32_t>(clock_.NowMs()); }

    Clock& clock_;
};

class VLORComPort : public VLORWin32BasePort {
public:
    using VLORWin32BasePort::VLORWin32BasePort;
};

// The one line port of the program, alive for the whole run.
extern VLORComPort LinePort;

}  // namespace vellora
