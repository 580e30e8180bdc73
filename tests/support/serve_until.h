#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

namespace vellora {

// Runs the main thread's events (what other threads hand to it among them)
// until `done` holds; false after 20 s, a bound for a hang, not for speed.
inline bool ServeUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace vellora
