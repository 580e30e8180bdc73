#include "platform/serial_device.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Waits for one poll event until the deadline. Returns the revents, 0 on
// time-out, -1 on a failed poll.
int WaitFor(int fd, short events, SteadyClock::time_point deadline) {
    for (;;) {
        const auto left = deadline - SteadyClock::now();
        if (left <= SteadyClock::duration::zero()) return 0;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        timespec wait{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd p{fd, events, 0};
        const int r = ppoll(&p, 1, &wait, nullptr);
        if (r > 0) return p.revents;
        if (r == 0) return 0;
        if (errno != EINTR) return -1;
    }
}

// Errors that mean the device itself is gone, not that one call went wrong.
bool IsHangUpError(int error) {
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

}  // namespace

speed_t BaudToSpeed(int baud) {
    switch (baud) {
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B1200;
    }
}

int SpeedToBaud(speed_t speed) {
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

SerialDevice::~SerialDevice() { Close(); }

int SerialDevice::Open(const std::string& path) {
    Close();
    // A comN link may lead anywhere. Only a terminal is a serial line: a
    // regular file or a pipe opened read-write would take the frames as data.
    // Checked before the open, so that nothing else is even opened, and
    // again on the descriptor, in case the path changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    if (!S_ISCHR(st.st_mode)) return ENOTTY;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd)) {
        ::close(fd);
        return ENOTTY;
    }
    // flock keeps out every process that asks, root included; TIOCEXCL also
    // those that do not ask.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    ::ioctl(fd, TIOCEXCL);
    fd_.store(fd);
    return 0;
}

void SerialDevice::Configure(const SerialLineSettings& settings) {
    timeoutMs_.store(std::max(settings.timeoutMs, 0));
    const int fd = fd_.load();
    termios tio{};
    if (fd < 0 || ::tcgetattr(fd, &tio) != 0) return;

    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                          IXON | IXOFF | IXANY);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // With O_NONBLOCK an empty read then says EAGAIN, and 0 only at a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;

    if (settings.parity >= 0 && settings.parity <= 4) {
        tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
        tio.c_iflag &= ~static_cast<tcflag_t>(INPCK);
        switch (settings.parity) {
        case 1: tio.c_cflag |= PARENB | PARODD; break;
        case 2: tio.c_cflag |= PARENB; break;
        case 3: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
        case 4: tio.c_cflag |= PARENB | CMSPAR; break;
        default: break;
        }
        if (settings.parity != 0) tio.c_iflag |= INPCK;
    }
    // Linux has no one and a half stop bits; two is the nearest a receiver
    // set for one accepts.
    if (settings.stopBits == 0) tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    if (settings.stopBits == 1 || settings.stopBits == 2) tio.c_cflag |= CSTOPB;

    const speed_t speed = BaudToSpeed(settings.baud);
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    ::tcsetattr(fd, TCSANOW, &tio);
}

void SerialDevice::Close() {
    const int fd = fd_.exchange(-1);
    if (fd < 0) return;
    // The exclusive flag belongs to the terminal, not to this descriptor: a
    // terminal that someone else keeps open would refuse our next open.
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

bool SerialDevice::DiscardInput() {
    const int fd = fd_.load();
    return fd >= 0 && ::tcflush(fd, TCIFLUSH) == 0;
}

SerialTransfer SerialDevice::HangUp(std::size_t count) {
    Close();
    return {SerialOutcome::HungUp, count};
}

SerialTransfer SerialDevice::Write(const std::uint8_t* data, std::size_t count) {
    const int fd = fd_.load();
    if (fd < 0) return {SerialOutcome::NotOpen, 0};
    const auto deadline =
        SteadyClock::now() + std::chrono::milliseconds(timeoutMs_.load() + static_cast<long>(count));
    std::size_t done = 0;
    while (done < count) {
        const ssize_t r = ::write(fd, data + done, count - done);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && errno != EAGAIN) {
            if (IsHangUpError(errno)) return HangUp(done);
            return {SerialOutcome::Failed, done};
        }
        const int revents = WaitFor(fd, POLLOUT, deadline);
        if (revents == 0) return {SerialOutcome::TimedOut, done};
        if (revents < 0) return {SerialOutcome::Failed, done};
        if (revents & (POLLHUP | POLLERR | POLLNVAL)) return HangUp(done);
    }
    return {SerialOutcome::Complete, done};
}

SerialTransfer SerialDevice::Read(std::uint8_t* data, std::size_t count) {
    const int fd = fd_.load();
    if (fd < 0) return {SerialOutcome::NotOpen, 0};
    const auto gap = std::chrono::milliseconds(timeoutMs_.load());
    const auto total = SteadyClock::now() + gap + std::chrono::milliseconds(count);
    auto deadline = total;  // the gap rule starts with the first byte
    std::size_t done = 0;
    while (done < count) {
        const int revents = WaitFor(fd, POLLIN, deadline);
        if (revents == 0) return {SerialOutcome::TimedOut, done};
        if (revents < 0) return {SerialOutcome::Failed, done};
        if (revents & POLLNVAL) return HangUp(done);
        // A hang-up may still leave bytes to read; the read below tells.
        const ssize_t r = ::read(fd, data + done, count - done);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            deadline = std::min(total, SteadyClock::now() + gap);
            continue;
        }
        if (r == 0) return HangUp(done);
        if (errno == EINTR || errno == EAGAIN) {
            if (revents & (POLLHUP | POLLERR)) return HangUp(done);
            continue;
        }
        if (IsHangUpError(errno)) return HangUp(done);
        return {SerialOutcome::Failed, done};
    }
    return {SerialOutcome::Complete, done};
}

}  // namespace vellora
