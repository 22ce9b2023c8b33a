#include "wall_clock_driver.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace kutyapik {

WallClockDriver::WallClockDriver(TimerQueue& queue, QObject* parent)
    : QObject(parent), queue_(queue) {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &WallClockDriver::fire);
}

WallClockDriver::~WallClockDriver() {
    stop();
}

void WallClockDriver::start() {
    // The queue's clock began when its timers were made; the wall clock takes over from there.
    elapsed_.start();
    running_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    queue_.scheduleChanged = [this] { arm(); };
    arm();
}

void WallClockDriver::stop() {
    running_ = false;
    wakeUp_.stop();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    queue_.scheduleChanged = nullptr;
}

void WallClockDriver::arm() {
    if (!running_) {
        return;
    }
    // Timers close together share one wake-up: each wake-up costs more than the ticks it runs.
    const auto next = queue_.sharedWakeUp();
    if (!next) {
        wakeUp_.stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, *next - elapsed_.elapsed());
    wakeUp_.start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

void WallClockDriver::fire() {
    if (!running_) {
        return;
    }
    queue_.fireDue(elapsed_.elapsed());
    arm();
}

}  // namespace kutyapik

namespace kutyapik {

bool WallClockDriver::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::WindowStateChange:  // minimizing pauses the game: from this very moment
            queue_.moveTo(elapsed_.elapsed());
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kutyapik
