#include "liveview/poll_thread.h"

#include "link/frames.h"
#include "link/line_lock.h"
#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "liveview/sensitivity_display.h"
#include "mainwindow/ui_texts.h"
#include "platform/message_sink.h"

#include <QCoreApplication>

#include <pthread.h>

#include <array>

namespace vellora {

TReqInfoThread* PollThread = nullptr;

TReqInfoThread::TReqInfoThread(bool createSuspended, Clock& clock) : clock_(clock) {
    if (!createSuspended) Start();
}

TReqInfoThread::~TReqInfoThread() { Stop(); }

void TReqInfoThread::Start() {
    if (started_ || stopRequested_) return;
    started_ = true;
    ++startsInProcess_;
    thread_ = std::thread([this] { Execute(); });
}

void TReqInfoThread::Stop() {
    stopRequested_ = true;
    handOver_.Cancel();
    if (thread_.joinable()) thread_.join();
}

void TReqInfoThread::Execute() {
    pthread_setname_np(pthread_self(), "ReadWriteInfo");
    while (!stopRequested_) {
        clock_.SleepMs(kPauseMs);
        // A caller that needs a quiet line has paused us: start no cycle until
        // it is done, so the cycle reads the detector it leaves selected.
        while (ReqSemaphore.Paused() && !stopRequested_) clock_.SleepMs(kPauseMs);
        if (stopRequested_ || !PollDevice()) break;
    }
}

std::uint8_t TReqInfoThread::ChooseSelector(int mode) {
    if (mode == 1) return frame::kLevelReading;
    if (pollCounter_ >= kCyclesPerLevelReading) {
        pollCounter_ = 0;
        return frame::kLevelReading;
    }
    return frame::kNormalReading;
}

bool TReqInfoThread::PollDevice() {
    if (AbortRequested) return false;
    VLORPELIX1& device = *CurrentDevice;
    PollResult result;
    const std::uint8_t selector = ChooseSelector(device.Mode);

    // Each read names the detector selected when it gets the line: a number
    // change pauses polling, and a read that waited out that pause goes to
    // the new number, not to the one the detector has just given up.
    std::array<std::uint8_t, frame::kOutLength> out{};
    if (!infoBlockRead_) {
        // Asked once per run, whatever comes back: a failure is not repeated.
        infoBlockRead_ = true;
        if (device.ReadBlockOfSelected(frame::kInfoBlock, 0, out.data(), result.number) == 0) {
            result.variant = DecodeInfoBlock(out.data()).Variant;
        }
    }

    out.fill(0);
    const int status = device.ReadBlockOfSelected(frame::kStateBlock, selector, out.data(), result.number);
    result.exchangeEnd = ReqSemaphore.LastExchangeEndOf(std::this_thread::get_id());
    if (status == 0) {
        result.reading = DecodeStateBlock(out.data());
        ++pollCounter_;
    }
    return handOver_.Run([this, result] { Deliver(result); });
}

// A result is outdated when the main thread has talked to the detector since
// the poll's exchange ended (the user may just have changed what it read), or
// when another detector has been selected meanwhile.
bool TReqInfoThread::Outdated(const PollResult& result) const {
    if (result.number != CurrentDevice->LogicalNumber) return true;
    if (!result.reading) return false;
    return ReqSemaphore.LastExchangeEndOf(std::this_thread::get_id()) > result.exchangeEnd;
}

void TReqInfoThread::Deliver(const PollResult& result) {
    VLORPELIX1& device = *CurrentDevice;
    if (result.variant) {
        device.Variant = *result.variant;
        if (const auto offset = SupplyOffsetOfVariant(*result.variant)) SupplyOffset = *offset;
    }
    if (Outdated(result)) return;
    if (result.reading) {
        StoreStateReading(device, result.number, *result.reading);
        RefreshView();
        device.PrevMode = device.Mode;
    } else {
        ReportNoLink();
    }
}

void TReqInfoThread::RefreshView() {
    failCounter_ = 0;
    if (display_ != nullptr) display_->RefreshView();
}

void TReqInfoThread::ReportNoLink() {
    ++failCounter_;
    if (display_ != nullptr) display_->ReportNoLink();
    if (failCounter_ > kFailuresTolerated) {
        AbortRequested = true;
        // The window may close while the box is up, and the shutdown then
        // deletes this object: nothing of it is touched after the box.
        ShowMessage(UiTexts()[UiText::txtFatalLinkError]);
        // Not quit(): that would run the close handler here, inside the
        // hand-over, and it joins this very thread.
        QCoreApplication::exit(0);
    }
}

}  // namespace vellora
