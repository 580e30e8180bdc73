#include "liveview/hand_over.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <exception>

namespace vellora {

HandOver::HandOver() {
    if (auto* app = QCoreApplication::instance()) moveToThread(app->thread());
}

HandOver::~HandOver() { Cancel(); }

bool HandOver::Run(std::function<void()> routine) {
    std::unique_lock lock(mutex_);
    if (cancelled_) return false;
    pending_ = std::move(routine);
    served_ = false;
    // Queued to ourselves, so that Qt drops a call still queued when we go.
    // By name: the call then carries no data of ours across the threads, and
    // everything that does is guarded by mutex_.
    QMetaObject::invokeMethod(this, "Serve", Qt::QueuedConnection);
    done_.wait(lock, [this] { return served_ || cancelled_; });
    return served_;
}

void HandOver::Serve() {
    std::function<void()> routine;
    {
        std::lock_guard lock(mutex_);
        if (!pending_) return;
        routine.swap(pending_);
    }
    try {
        routine();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hand-over: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "hand-over: unknown exception\n");
    }
    {
        std::lock_guard lock(mutex_);
        served_ = true;
    }
    done_.notify_all();
}

void HandOver::Cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        pending_ = nullptr;
    }
    done_.notify_all();
}

}  // namespace vellora
