#pragma once

#include <QObject>
#include <QTimer>

namespace vellora {

// The class library's timer on Qt: it runs while it is enabled and its
// interval is not 0. Enabling a running timer does not restart it; a new
// interval restarts a running one from that moment; disabling stops it.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int ms);

    // Whether the timer would fire now if the event loop ran long enough.
    bool isRunning() const { return timer_.isActive(); }
    // Milliseconds until it fires; -1 while it does not run.
    int remainingMs() const { return timer_.remainingTime(); }

signals:
    void timeout();

private:
    void update();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 1000;
};

}  // namespace vellora
