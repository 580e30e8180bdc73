#pragma once

#include "liveview/hand_over.h"
#include "link/state_block.h"
#include "platform/clock.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

namespace vellora {

// What the main window does with each poll, inside the hand-over.
class PollDisplay {
public:
    virtual ~PollDisplay() = default;
    // After a good poll; its values are in CurrentDevice already.
    virtual void RefreshView() = 0;
    // After a failed poll: show the lost link.
    virtual void ReportNoLink() = 0;
};

// One poll's result as it travels to the main thread.
struct PollResult {
    int number = 0;                        // the logical number the cycle polled
    std::optional<int> variant;            // the info block's variant, from the cycle that read it
    std::optional<StateReading> reading;   // nothing when the state-block read failed
    std::uint64_t exchangeEnd = 0;         // the line lock's count when the state read ended
};

// The poll thread: after every 50 ms pause it reads the selected detector's
// state block through CurrentDevice (the info block once, before the first),
// and hands the result to the main thread, which stores it in the record and
// refreshes the view, or shows the lost link. The sixth failed cycle in a row
// shows a message and ends the event loop.
//
// Pausing for a quiet line is the line lock's pause gate (LinePauseGuard):
// the thread waits it out before it starts a cycle.
class TReqInfoThread {
public:
    static constexpr int kPauseMs = 50;
    // More failed cycles in a row than this end the program.
    static constexpr int kFailuresTolerated = 5;
    // Good cycles between two level readings in operating mode, plus one.
    static constexpr int kCyclesPerLevelReading = 10;

    // Construct on the main thread. `clock` paces the cycles; it must outlive
    // the thread.
    explicit TReqInfoThread(bool createSuspended = true, Clock& clock = SystemClock());
    ~TReqInfoThread();
    TReqInfoThread(const TReqInfoThread&) = delete;
    TReqInfoThread& operator=(const TReqInfoThread&) = delete;

    // Where results are shown; set before Start. Without one, results are
    // still stored into the record.
    void SetDisplay(PollDisplay* display) { display_ = display; }

    // Starts polling; the program starts it at most once, later calls do nothing.
    void Start();
    bool Started() const { return started_; }
    // Poll threads started in this process so far. The test harness uses it
    // to see that every test starting one runs again under ThreadSanitizer.
    static int StartsInProcess() { return startsInProcess_.load(); }

    // Ends polling for good: asks the thread to stop, cancels a pending
    // hand-over, joins; the cycle under way completes first. Safe on a
    // never-started thread and twice. Main thread, outside a hand-over and
    // outside a pause of the line.
    void Stop();

    // Set at the sixth failed cycle in a row; the thread then ends.
    std::atomic<bool> AbortRequested{false};

    // Failed cycles in a row. Main thread only.
    int FailCounter() const { return failCounter_; }

private:
    void Execute();
    // One cycle; false when the thread is to end.
    bool PollDevice();
    std::uint8_t ChooseSelector(int mode);

    // On the main thread, inside the hand-over.
    void Deliver(const PollResult& result);
    bool Outdated(const PollResult& result) const;
    void RefreshView();
    void ReportNoLink();

    static inline std::atomic<int> startsInProcess_{0};

    Clock& clock_;
    PollDisplay* display_ = nullptr;
    HandOver handOver_;
    std::thread thread_;
    bool started_ = false;
    std::atomic<bool> stopRequested_{false};

    // The poll thread's own.
    int pollCounter_ = 0;
    bool infoBlockRead_ = false;

    // The main thread's own.
    int failCounter_ = 0;
};

// The one poll thread, created by the main window's constructor.
extern TReqInfoThread* PollThread;

}  // namespace vellora
