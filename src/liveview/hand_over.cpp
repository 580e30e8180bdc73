/*
 * Lets a worker thread hand a routine to the main thread and block until it has run, through a
 * Slot guarded by one mutex and one condition variable. Run stores the routine and posts a call to
 * Serve. Serve takes the routine out, runs it and marks the slot served. Cancel marks the slot
 * cancelled and drops any routine not yet taken.
 */
#include "liveview/hand_over.h"

#include "platform/main_thread_waker.h"
#include "platform/message_sink.h"

#include <condition_variable>
#include <mutex>

namespace vellora {

struct HandOver::Slot {
    std::mutex mutex;
    std::condition_variable done;
    std::function<void()> pending;
    bool served = false;
    bool cancelled = false;
};

HandOver::HandOver() : slot_(std::make_shared<Slot>()) { MainThreadWaker::Instance().Watch(); }

HandOver::~HandOver() { Cancel(); }

bool HandOver::Run(std::function<void()> routine) {
    Slot& slot = *slot_;
    std::unique_lock lock(slot.mutex);
    if (slot.cancelled) return false;
    slot.pending = std::move(routine);
    slot.served = false;
    // The posted work holds the slot, and serving holds it until the routine
    // returns, whatever becomes of this object meanwhile.
    MainThreadWaker::Instance().Post([slot = slot_] { Serve(slot); });
    slot.done.wait(lock, [&slot] { return slot.served || slot.cancelled; });
    return slot.served;
}

void HandOver::Serve(const std::shared_ptr<Slot>& slot) {
    std::function<void()> routine;
    {
        std::lock_guard lock(slot->mutex);
        // pending is empty when Cancel has cleared it or an earlier Serve has already taken it,
        // and in either case the posted call does nothing.
        if (!slot->pending) return;
        routine.swap(slot->pending);
    }
    // The routine runs outside the lock, so Cancel is not blocked while a routine runs a modal
    // loop.
    RunShowingExceptions(routine);
    {
        std::lock_guard lock(slot->mutex);
        slot->served = true;
    }
    slot->done.notify_all();
}

void HandOver::Cancel() {
    {
        std::lock_guard lock(slot_->mutex);
        slot_->cancelled = true;
        slot_->pending = nullptr;
    }
    slot_->done.notify_all();
}

}  // namespace vellora
