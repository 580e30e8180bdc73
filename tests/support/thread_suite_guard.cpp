#include "support/thread_suite_guard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "liveview/poll_thread.h"
#include "sim/sim_line.h"

// The sanitizers start threads through pthread_create of their own; there
// the check below knows only the poll thread.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define VELLORA_SEES_EVERY_THREAD 0
#else
#define VELLORA_SEES_EVERY_THREAD 1
#include <dlfcn.h>
#include <pthread.h>
#endif

namespace {

#if VELLORA_SEES_EVERY_THREAD

// Threads started in this process that run code of ours, and the library (or
// program) the last one started from.
std::atomic<int> threadsOfOurs{0};
std::atomic<const char*> lastStartedIn{nullptr};

// The program's own threads start in the C++ library (std::thread,
// std::async), the fetch's name resolution in libcurl, a test's own thread
// in the test program. Every other library's threads run that library's code:
// Qt's (the offscreen platform, a QProcess; the program puts none of its own
// on a QThread), and those of whatever sound or desktop service a machine
// has, which a machine without it never starts.
bool RunsCodeOfOurs(const char* file) {
    static const char* const testProgram = [] {
        Dl_info info{};
        return ::dladdr(reinterpret_cast<void*>(&RunsCodeOfOurs), &info) != 0 ? info.dli_fname : nullptr;
    }();
    const std::string_view path = file != nullptr ? file : "";
    if (testProgram != nullptr && path == testProgram) return true;
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    return name.starts_with("libstdc++") || name.starts_with("libcurl");
}

using PthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

PthreadCreate RealPthreadCreate() {
    static const auto real = reinterpret_cast<PthreadCreate>(::dlsym(RTLD_NEXT, "pthread_create"));
    return real;
}

int ThreadsOfOurs() { return threadsOfOurs.load(); }

#else

int ThreadsOfOurs() { return 0; }

#endif

// Ends the test program when a test outside a ThreadTest suite has started a
// thread of ours. The simulated line's own thread does not count (see
// SimLine::ThreadStarts).
class ThreadsNeedAThreadSuite final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        pollStartsBefore_ = vellora::TReqInfoThread::StartsInProcess();
        threadsBefore_ = ThreadsOfOurs();
        lineThreadsBefore_ = vellora::sim::SimLine::ThreadStarts();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (std::string_view(test.test_suite_name()).ends_with("ThreadTest")) return;
        const bool startsPollThread = vellora::TReqInfoThread::StartsInProcess() != pollStartsBefore_;
        const int otherThreads =
            (ThreadsOfOurs() - threadsBefore_) - (vellora::sim::SimLine::ThreadStarts() - lineThreadsBefore_);
        if (!startsPollThread && otherThreads <= 0) return;
        std::string what = startsPollThread ? "the poll thread" : "a thread";
#if VELLORA_SEES_EVERY_THREAD
        if (!startsPollThread) {
            const char* file = lastStartedIn.load();
            what += std::string(" (started in ") + (file != nullptr && *file != '\0' ? file : "the test program") + ")";
        }
#endif
        std::fprintf(stderr,
                     "%s.%s starts %s: its suite's name must end in ThreadTest, "
                     "so that `make tsan` runs it.\n",
                     test.test_suite_name(), test.name(), what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

private:
    int pollStartsBefore_ = 0;
    int threadsBefore_ = 0;
    int lineThreadsBefore_ = 0;
};

}  // namespace

#if VELLORA_SEES_EVERY_THREAD

// Every thread of this process starts here, Qt's and the C++ library's too:
// the test program's own definition goes before the C library's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
    Dl_info info{};
    const char* file = ::dladdr(reinterpret_cast<void*>(start), &info) != 0 ? info.dli_fname : nullptr;
    if (RunsCodeOfOurs(file)) {
        lastStartedIn.store(file);
        threadsOfOurs.fetch_add(1);
    }
    return RealPthreadCreate()(thread, attributes, start, argument);
}

#endif

namespace vellora::test {

void GuardThreadSuites() { ::testing::UnitTest::GetInstance()->listeners().Append(new ThreadsNeedAThreadSuite); }

}  // namespace vellora::test
