#include "liveview/hand_over.h"

#include "platform/message_sink.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vellora {

HandOver::HandOver() = default;

HandOver::~HandOver() { Cancel(); }

bool HandOver::Run(std::function<void()> routine) {
    Slot& slot = *slot_;
    std::unique_lock lock(slot.mutex);
    if (slot.cancelled) return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    slot.pending = std::move(routine);
    slot.served = false;
    // The queued call holds the slot, so that it stays valid whatever becomes
    // of this object before the call is served or dropped.
    QMetaObject::invokeMethod(app, [slot = slot_] { Serve(slot); }, Qt::QueuedConnection);
    slot.done.wait(lock, [&slot] { return slot.served || slot.cancelled; });
    return slot.served;
}

void HandOver::Serve(const std::shared_ptr<Slot>& slot) {
    std::function<void()> routine;
    {
        std::lock_guard lock(slot->mutex);
        if (!slot->pending) return;
        routine.swap(slot->pending);
    }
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
