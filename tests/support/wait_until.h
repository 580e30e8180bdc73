#pragma once

#include "support/hang_bound.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <functional>
#include <thread>

namespace vellora {

// What the waiting thread does between two looks at the condition.
enum class WhileWaiting {
    // Runs the main thread's events, what other threads hand to it among
    // them: most conditions a test awaits come about only so.
    ServeEvents,
    // Runs nothing: for a wait that an event would spoil (the main thread
    // holding the line, a timer that must not fire yet) and for threads other
    // than the main one.
    ServeNothing,
};

// Looks at `done` until it holds; false once kHangBound has passed. A wait
// that ran out and went unnoticed would let a test go on as though the
// condition held, hence the result must be looked at.
[[nodiscard]] inline bool WaitUntil(const std::function<bool()>& done,
                                    WhileWaiting meanwhile = WhileWaiting::ServeEvents) {
    const auto deadline = std::chrono::steady_clock::now() + kHangBound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (meanwhile == WhileWaiting::ServeEvents) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Runs the application's event loop, as the program does, until something
// ends it. True when the program ended it with exit code 0; false when it
// ended otherwise or kHangBound ran out first.
inline bool RunEventLoopUntilExit() {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(kHangBound);
    return QCoreApplication::exec() == 0;
}

}  // namespace vellora
