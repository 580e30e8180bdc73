#include "platform/main_thread_waker.h"

#include "platform/message_sink.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/eventfd.h>
#include <unistd.h>

namespace vellora {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// What a signal handler may touch: the descriptor, set before any handler is
// installed, and a lock-free flag.
int signalWakeFd = -1;
std::atomic<bool> endSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

int NewEventFd() {
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) {
        std::perror("eventfd");
        std::abort();
    }
    return fd;
}

}  // namespace

MainThreadWaker::MainThreadWaker() : fd_(NewEventFd()) { signalWakeFd = fd_; }

MainThreadWaker& MainThreadWaker::Instance() {
    static MainThreadWaker* const waker = new MainThreadWaker;
    return *waker;
}

bool MainThreadWaker::OnMainThread() { return ::gettid() == ::getpid(); }

void MainThreadWaker::Wake(int fd) {
    const std::uint64_t one = 1;
    // Fails only when the count is at its maximum, which wakes as well.
    [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
}

void MainThreadWaker::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
    Wake(fd_);
}

void MainThreadWaker::Watch() {
    if (!OnMainThread() || notifier_) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, app);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { ServeOne(); });
}

void MainThreadWaker::ServeOne() {
    std::function<void()> work;
    {
        std::lock_guard lock(mutex_);
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t taken = ::read(fd_, &count, sizeof count);
        if (!waiting_.empty()) {
            work = std::move(waiting_.front());
            waiting_.pop_front();
        }
        if (!waiting_.empty()) Wake(fd_);
    }
    // A signal's handler sets the flag before it writes, so a flag set by a
    // write that this read took is seen here; a later write wakes again.
    if (endSignalled.exchange(false) && end_) RunShowingExceptions(end_);
    if (work) RunShowingExceptions(work);
}

void MainThreadWaker::OnEndSignal(int) {
    const int savedErrno = errno;
    endSignalled.store(true);
    Wake(signalWakeFd);
    errno = savedErrno;
}

void MainThreadWaker::CatchEndSignals(std::function<void()> end) {
    end_ = std::move(end);
    struct sigaction action {};
    action.sa_handler = &MainThreadWaker::OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) {
        struct sigaction present {};
        if (::sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace vellora
