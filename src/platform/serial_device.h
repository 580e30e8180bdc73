#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include <termios.h>

namespace vellora {

// Line settings in the Win32 codes the port object carries. A parity or
// stop-bit code outside its range leaves the device's current setting alone.
struct SerialLineSettings {
    int baud = 1200;
    int parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 0;  // 0 one, 1 one and a half, 2 two
    int timeoutMs = 0;
};

enum class SerialOutcome {
    Complete,  // every byte asked for was transferred
    TimedOut,  // the time-outs expired first
    NotOpen,
    Failed,    // the system call failed; the device stays open
    HungUp,    // the device went away (unplugged, EIO); it is now closed
};

struct SerialTransfer {
    SerialOutcome outcome = SerialOutcome::NotOpen;
    std::size_t count = 0;  // bytes actually transferred
};

// A serial device as one plain file descriptor, usable from two threads as
// long as they take turns (the line lock sees to that). Reads and writes block
// through poll() on the monotonic clock with the Win32 time-out rules for one
// time-out value T:
//   - a read of n bytes gives up after T + n ms in all, or earlier when more
//     than T ms pass between two received bytes;
//   - a write of n bytes gives up after T + n ms.
// A hang-up closes the descriptor, so that a later Open can start afresh.
class SerialDevice {
public:
    SerialDevice() = default;
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens the device exclusively (flock and TIOCEXCL). Returns 0 or the errno
    // of the failure; EWOULDBLOCK/EBUSY mean that someone else holds it, and
    // ENOTTY that the path is no terminal (a file, a pipe, /dev/null, a
    // folder), which is never opened for writing.
    int Open(const std::string& path);
    // Raw 8-bit mode with the given speed, parity, stop bits and time-out.
    // Failures are ignored: a device that refuses a setting keeps its own.
    void Configure(const SerialLineSettings& settings);
    void Close();
    bool IsOpen() const { return fd_.load() >= 0; }

    // Throws away bytes received but not yet read.
    bool DiscardInput();
    SerialTransfer Write(const std::uint8_t* data, std::size_t count);
    SerialTransfer Read(std::uint8_t* data, std::size_t count);

private:
    SerialTransfer HangUp(std::size_t count);

    std::atomic<int> fd_{-1};
    std::atomic<int> timeoutMs_{0};
};

// The speed_t constant of a baud rate; 1200 baud for rates termios lacks.
speed_t BaudToSpeed(int baud);
// The baud rate of a speed_t constant, 0 when it is none of the usual ones.
int SpeedToBaud(speed_t speed);

}  // namespace vellora
