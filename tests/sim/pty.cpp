#include "sim/pty.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/serial_device.h"

namespace vellora::sim {

namespace {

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

int Pty::SlaveBaud() const {
    termios tio{};
    if (::tcgetattr(master_, &tio) != 0) return 0;
    return SpeedToBaud(::cfgetospeed(&tio));
}

}  // namespace vellora::sim
