/*
 * Opens a pseudo-terminal pair for a simulated serial line, keeps a raw slave descriptor open, and
 * reads back the speed the program set. The wait helpers poll the queued byte count on either side
 * every 200 microseconds until a deadline.
 */
#include "sim/pty.h"

#include <cstdio>
#include <cstdlib>

#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/serial_device.h"

namespace vellora::sim {

namespace {

// Any setup failure prints errno's message and aborts the whole run.
[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

Pty::Pty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) Fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) Fail("grantpt/unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) Fail("ptsname_r");
    slavePath_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Opened through the name from ptsname_r, so the held descriptor is the same device the
    // program will open.
    heldSlave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (heldSlave_ < 0) Fail("open pty slave");
    // Raw from the start, as a serial adapter is: no echo, no line editing.
    termios tio{};
    ::tcgetattr(heldSlave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(heldSlave_, TCSANOW, &tio);
}

Pty::~Pty() {
    if (heldSlave_ >= 0) ::close(heldSlave_);
    if (master_ >= 0) ::close(master_);
}

// tcgetattr on the master reports the slave's termios; the output speed is mapped to baud, and a
// failed read gives 0.
int Pty::SlaveBaud() const {
    termios tio{};
    if (::tcgetattr(master_, &tio) != 0) return 0;
    return SpeedToBaud(::cfgetospeed(&tio));
}

namespace {

// TIOCINQ gives the number of bytes waiting to be read; an ioctl error or a negative count reads
// as 0.
std::size_t InputQueued(int fd) {
    int queued = 0;
    if (::ioctl(fd, TIOCINQ, &queued) != 0 || queued < 0) return 0;
    return static_cast<std::size_t>(queued);
}

// The count is checked before the deadline, so even a zero time-out succeeds when enough bytes are
// already queued.
bool AwaitInput(int fd, std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (InputQueued(fd) < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace

std::size_t Pty::SlaveInputQueued() const { return InputQueued(heldSlave_); }

bool Pty::AwaitSlaveInput(std::size_t count, std::chrono::milliseconds timeout) const {
    return AwaitInput(heldSlave_, count, timeout);
}

bool Pty::AwaitMasterInput(std::size_t count, std::chrono::milliseconds timeout) const {
    return AwaitInput(master_, count, timeout);
}

}  // namespace vellora::sim
