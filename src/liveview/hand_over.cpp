#include "liveview/hand_over.h"

#include "platform/message_sink.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vellora {

struct HandOver::Slot {
    std::mutex mutex;
    std::condition_variable done;
    std::function<void()> pending;
    bool served = false;
    bool cancelled = false;
};

// The main thread's end of every hand-over. A worker queues its slot and
// posts a call by name, so the call carries no data of ours across the
// threads: what does travel is in the queue, under its own mutex. The queue
// holds the slot, and serving holds it until the routine returns, whatever
// becomes of the HandOver object meanwhile.
class HandOverServer final : public QObject {
    Q_OBJECT

public:
    static HandOverServer& Instance() {
        // Never deleted: a call still queued at the very end may name it.
        static HandOverServer* const server = new HandOverServer;
        return *server;
    }

    // Worker thread.
    void Queue(std::shared_ptr<HandOver::Slot> slot) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(slot));
        }
        QMetaObject::invokeMethod(this, "ServeOne", Qt::QueuedConnection);
    }

private slots:
    void ServeOne() {
        std::shared_ptr<HandOver::Slot> slot;
        {
            std::lock_guard lock(mutex_);
            if (waiting_.empty()) return;
            slot = std::move(waiting_.front());
            waiting_.pop_front();
        }
        HandOver::Serve(slot);
    }

private:
    // Routines run on the application's thread, whichever thread creates it.
    HandOverServer() {
        if (auto* app = QCoreApplication::instance()) moveToThread(app->thread());
    }

    std::mutex mutex_;
    std::deque<std::shared_ptr<HandOver::Slot>> waiting_;
};

HandOver::HandOver() : slot_(std::make_shared<Slot>()) { HandOverServer::Instance(); }

HandOver::~HandOver() { Cancel(); }

bool HandOver::Run(std::function<void()> routine) {
    Slot& slot = *slot_;
    std::unique_lock lock(slot.mutex);
    if (slot.cancelled) return false;
    slot.pending = std::move(routine);
    slot.served = false;
    HandOverServer::Instance().Queue(slot_);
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

#include "hand_over.moc"
