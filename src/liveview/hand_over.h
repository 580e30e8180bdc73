#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace vellora {

// Runs a routine of a worker thread on the main thread and lets the worker
// wait until it has run: the class library's Synchronize, with one slot.
//
// The main thread serves the slot from its event loop (modal loops
// included). At shutdown it cancels instead: a worker waiting in Run, or
// coming to it later, gets false at once, so the main thread may join the
// worker without serving anything. Never wait for the worker from inside a
// routine: the worker waits for the routine.
class HandOver : public QObject {
    Q_OBJECT

public:
    // Routines run on the application's thread, whichever thread constructs it.
    HandOver();
    ~HandOver() override;

    // Worker thread: true once `routine` has run on the main thread, false
    // when the hand-over was cancelled before (the routine then never runs).
    bool Run(std::function<void()> routine);

    // Main thread: ends every present and future Run with false.
    void Cancel();

private slots:
    void Serve();

private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::function<void()> pending_;
    bool served_ = false;
    bool cancelled_ = false;
};

}  // namespace vellora
