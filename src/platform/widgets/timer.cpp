/*
 * Wraps a QTimer that runs only while enabled with a positive interval; setters ignore unchanged
 * values, otherwise update stops it and restarts it from now.
 */
#include "platform/widgets/timer.h"

namespace vellora {

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    update();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    update();
}

void Timer::update() {
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace vellora
