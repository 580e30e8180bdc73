#pragma once

#include <functional>
#include <memory>

namespace vellora {

// Runs a routine of a worker thread on the main thread and lets the worker
// wait until it has run: the class library's Synchronize, with one slot.
//
// The main thread serves the slot from its event loop (modal loops
// included); the worker wakes it through the main-thread waker and calls
// nothing of Qt. Construct on the main thread. At shutdown it cancels
// instead: a worker waiting in Run, or coming to it later, gets false at
// once, so the main thread may join the worker without serving anything.
// Never wait for the worker from inside a routine: the worker waits for the
// routine.
//
// A routine may run a modal loop in which the window closes and the owner of
// the hand-over (the poll thread) is stopped and deleted: the slot the
// routine was served from outlives the HandOver object until the routine
// returns.
class HandOver {
public:
    HandOver();
    ~HandOver();
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    // Worker thread: true once `routine` has run on the main thread, false
    // when the hand-over was cancelled before (the routine then never runs).
    // What the routine throws is shown as a handler's exception is.
    bool Run(std::function<void()> routine);

    // Main thread: ends every present and future Run with false.
    void Cancel();

private:
    struct Slot;

    static void Serve(const std::shared_ptr<Slot>& slot);

    // Shared with the main thread's server while it waits to be served or is.
    std::shared_ptr<Slot> slot_;
};

}  // namespace vellora
