#pragma once

#include <chrono>

namespace vellora {

// How long a test waits for something that a working program does at once:
// a bound for a hang, not for speed. A passing test never reaches it, however
// busy the machine or slow the sanitizer build, so it may be generous; it
// only keeps a hang from holding up the run for good.
inline constexpr std::chrono::seconds kHangBound{60};

// The same bound for Qt's waits that count in int milliseconds.
inline constexpr int kHangBoundMs = static_cast<int>(std::chrono::milliseconds(kHangBound).count());

}  // namespace vellora
