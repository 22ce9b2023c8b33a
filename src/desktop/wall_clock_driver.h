#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "timer_queue.h"

namespace kutyapik {

// Drives a TimerQueue from the wall clock with one precise single-shot QTimer, always armed for
// the queue's next shared wake-up (see TimerQueue::sharedWakeUp): the program wakes only when a
// tick is due, and timers due close together tick in one wake-up. Input events and changes of a
// window's state move the queue's clock to the present first, so a timer a key or click restarts
// counts from that moment, and a pause begins when it was asked for.
class WallClockDriver : public QObject {
    Q_OBJECT
public:
    explicit WallClockDriver(TimerQueue& queue, QObject* parent = nullptr);
    ~WallClockDriver() override;

    void start();
    // No tick fires after this, not even one already due.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm();
    void fire();

    TimerQueue& queue_;
    QTimer wakeUp_;
    QElapsedTimer elapsed_;
    bool running_ = false;
};

}  // namespace kutyapik
