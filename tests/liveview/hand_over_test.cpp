#include "liveview/hand_over.h"

#include "support/recording_message_sink.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace vellora {
namespace {

// The fatal link message is a modal box shown inside the hand-over; the user
// closes the window meanwhile, and shutdown stops the worker and deletes the
// hand-over it owns before the box returns.
TEST(HandOverThreadTest, ItsOwnerMayGoWhileARoutineRunsAModalLoop) {
    auto handOver = std::make_unique<HandOver>();
    bool routineEnded = false;
    std::optional<bool> served;
    std::thread worker([&] {
        served = handOver->Run([&] {
            QEventLoop modal;
            QTimer::singleShot(0, &modal, [&] {
                handOver->Cancel();
                worker.join();
                handOver.reset();
                modal.quit();
            });
            modal.exec();
            routineEnded = true;
        });
    });

    // Serving returns only after the routine, which has freed the hand-over.
    EXPECT_TRUE(WaitUntil([&] { return routineEnded; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(handOver, nullptr);
    EXPECT_EQ(served, false) << "the worker was let go by the cancel, not by the routine";
    if (worker.joinable()) worker.join();
}

TEST(HandOverThreadTest, WhatARoutineThrowsIsShownAndTheWorkerGoesOn) {
    RecordingMessageSink messages;
    HandOver handOver;
    std::optional<bool> first;
    std::optional<bool> second;
    std::atomic<bool> workerDone{false};
    std::thread worker([&] {
        first = handOver.Run([] { throw std::runtime_error("reading out of range"); });
        second = handOver.Run([] {});
        workerDone = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return workerDone.load(); }));
    if (!workerDone) handOver.Cancel();
    worker.join();
    EXPECT_EQ(messages.Messages(), QStringList{"reading out of range"});
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, true);
}

}  // namespace
}  // namespace vellora
