#include "timer_queue.h"

#include <algorithm>

namespace kutyapik {

Timer::Timer(TimerQueue& queue, std::string name, int intervalMs, bool enabled)
    : queue_(queue), name_(std::move(name)), intervalMs_(std::max(1, intervalMs)) {
    queue_.add(*this);
    setEnabled(enabled);
}

Timer::~Timer() {
    queue_.remove(*this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        dueMs_ = queue_.gameNow() + intervalMs_;
    }
    queue_.notifyScheduleChanged();
}

std::int64_t Timer::remainingMs() const {
    return std::max<std::int64_t>(0, dueMs_ - queue_.gameNow());
}

void TimerQueue::notifyScheduleChanged() const {
    if (scheduleChanged) {
        scheduleChanged();
    }
}

void TimerQueue::pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    pausedAtMs_ = nowMs_;
    notifyScheduleChanged();
}

void TimerQueue::resume() {
    if (!paused_) {
        return;
    }
    // Every countdown moves on by the length of the pause; a disabled timer gets a new countdown
    // when it is enabled anyway.
    const std::int64_t pauseLength = nowMs_ - pausedAtMs_;
    for (Timer* timer : timers_) {
        timer->dueMs_ += pauseLength;
    }
    paused_ = false;
    notifyScheduleChanged();
}

void TimerQueue::add(Timer& timer) {
    timers_.push_back(&timer);
}

void TimerQueue::remove(Timer& timer) {
    std::erase(timers_, &timer);
}

Timer* TimerQueue::earliestDueBy(std::int64_t limitMs) const {
    Timer* earliest = nullptr;
    for (Timer* timer : timers_) {
        if (timer->enabled_ && timer->dueMs_ <= limitMs &&
            (earliest == nullptr || timer->dueMs_ < earliest->dueMs_)) {
            earliest = timer;
        }
    }
    return earliest;
}

void TimerQueue::fire(Timer& timer) {
    // Rescheduled before the handler runs, so a handler that stops and restarts its own timer
    // gets a fresh countdown from now.
    timer.dueMs_ = nowMs_ + timer.intervalMs_;
    if (timer.onTick) {
        timer.onTick();
    }
    if (afterTick) {
        afterTick();
    }
}

void TimerQueue::advance(std::int64_t ms) {
    const std::int64_t target = nowMs_ + std::max<std::int64_t>(0, ms);
    while (Timer* timer = paused_ ? nullptr : earliestDueBy(target)) {
        nowMs_ = std::max(nowMs_, timer->dueMs_);
        fire(*timer);
    }
    nowMs_ = target;
}

void TimerQueue::fireDue(std::int64_t nowMs) {
    moveTo(nowMs);
    if (paused_) {
        return;
    }
    // Each timer that was due when we woke fires once; one enabled or rescheduled by a handler in
    // this round waits for its own due time.
    std::vector<Timer*> due;
    for (Timer* timer : timers_) {
        if (timer->enabled_ && timer->dueMs_ <= nowMs_) {
            due.push_back(timer);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Timer* a, const Timer* b) { return a->dueMs_ < b->dueMs_; });
    for (Timer* timer : due) {
        const bool stillPresent = std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
        // A handler that paused the game stops the round too.
        if (stillPresent && !paused_ && timer->enabled_ && timer->dueMs_ <= nowMs_) {
            fire(*timer);
        }
    }
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    std::optional<std::int64_t> next;
    if (paused_) {
        return next;
    }
    for (const Timer* timer : timers_) {
        if (timer->enabled_ && (!next || timer->dueMs_ < *next)) {
            next = timer->dueMs_;
        }
    }
    return next;
}

std::optional<std::int64_t> TimerQueue::sharedWakeUp() const {
    if (paused_) {
        return std::nullopt;
    }
    std::vector<const Timer*> running;
    for (const Timer* timer : timers_) {
        if (timer->enabled_) {
            running.push_back(timer);
        }
    }
    if (running.empty()) {
        return std::nullopt;
    }
    std::stable_sort(running.begin(), running.end(),
                     [](const Timer* a, const Timer* b) { return a->dueMs_ < b->dueMs_; });
    // Waking at a later due time is allowed while it comes before every earlier timer's limit.
    std::int64_t wakeUp = running.front()->dueMs_;
    std::int64_t latestAllowed = wakeUp + running.front()->intervalMs_ / 10;
    for (const Timer* timer : running) {
        if (timer->dueMs_ > latestAllowed) {
            break;
        }
        wakeUp = timer->dueMs_;
        latestAllowed = std::min(latestAllowed, timer->dueMs_ + timer->intervalMs_ / 10);
    }
    return wakeUp;
}

}  // namespace kutyapik
