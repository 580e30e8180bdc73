#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include <QPointer>

class QSocketNotifier;

namespace vellora {

// How other threads and signal handlers get work done on the main thread
// without calling into Qt themselves. Qt from the distribution is not built
// with ThreadSanitizer, so the locks inside its event queue are invisible to
// it, and every queued call, posted event or signal from another thread is a
// race report waiting for the right timing. Here the work waits in a queue
// under our own mutex, and a write to an eventfd wakes the main thread, whose
// event loop (modal loops included) watches the descriptor.
//
// Each wake serves one piece of work, in the order posted, and leaves the
// descriptor readable while more waits: a piece that runs a modal loop does
// not hold up the ones behind it.
class MainThreadWaker {
public:
    // The one waker; never destroyed, so that a thread still posting at the
    // very end finds it. Safe on any thread.
    static MainThreadWaker& Instance();

    // Whether the calling thread is the process's first thread, the one the
    // program's application object lives on. Calls nothing of Qt.
    static bool OnMainThread();

    // Any thread: runs `work` on the main thread. Never waits for it and
    // calls nothing of Qt. Work posted while nothing watches waits until
    // something does.
    void Post(std::function<void()> work);

    // Main thread, once the application object exists: serve posted work
    // from its event loop from now on. Does nothing on another thread,
    // without an application object, or when already watching; watching
    // ends with the application object.
    void Watch();

    // Main thread: after SIGTERM, SIGINT or SIGHUP, runs `end` on the main
    // thread from its event loop, before any posted work waiting then; the
    // handler itself only writes to the descriptor. A signal the program was
    // started with ignored (nohup) stays ignored.
    void CatchEndSignals(std::function<void()> end);

    MainThreadWaker(const MainThreadWaker&) = delete;
    MainThreadWaker& operator=(const MainThreadWaker&) = delete;

private:
    MainThreadWaker();
    ~MainThreadWaker() = default;

    // Main thread, when the descriptor is readable.
    void ServeOne();
    // Makes the descriptor readable; async-signal-safe.
    static void Wake(int fd);
    static void OnEndSignal(int signal);

    const int fd_;
    std::mutex mutex_;
    std::deque<std::function<void()>> waiting_;

    // The main thread's own.
    QPointer<QSocketNotifier> notifier_;
    std::function<void()> end_;
};

}  // namespace vellora
