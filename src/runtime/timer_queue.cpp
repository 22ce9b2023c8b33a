#include "timer_queue.h"

#include <algorithm>
#include <limits>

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
    // this round waits for its own due time. The list is kept between rounds, as this runs fifty
    // times a second; a handler that runs a nested event loop may start a round of its own
    // meanwhile, which then finds no list to borrow and makes its own.
    std::vector<Timer*> due = std::move(dueScratch_);
    due.clear();
    for (Timer* timer : timers_) {
        if (timer->enabled_ && timer->dueMs_ <= nowMs_) {
            due.push_back(timer);
        }
    }
    // Due-time order, ties in creation order (the order of `timers_`); seldom more than two, so
    // sorted in place rather than with a sort that takes a buffer.
    for (std::size_t i = 1; i < due.size(); ++i) {
        for (std::size_t j = i; j > 0 && due[j]->dueMs_ < due[j - 1]->dueMs_; --j) {
            std::swap(due[j], due[j - 1]);
        }
    }
    for (Timer* timer : due) {
        const bool stillPresent = std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
        // A handler that paused the game stops the round too.
        if (stillPresent && !paused_ && timer->enabled_ && timer->dueMs_ <= nowMs_) {
            fire(*timer);
        }
    }
    dueScratch_ = std::move(due);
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
    // Going through the running timers by due time, a later due time is allowed while it comes
    // before every earlier timer's limit. Each step finds the next due time among the few timers
    // by looking at all of them, with nothing to allocate or sort.
    std::optional<std::int64_t> wakeUp;
    std::int64_t latestAllowed = std::numeric_limits<std::int64_t>::max();
    while (true) {
        std::optional<std::int64_t> next;
        for (const Timer* timer : timers_) {
            if (timer->enabled_ && (!wakeUp || timer->dueMs_ > *wakeUp) &&
                (!next || timer->dueMs_ < *next)) {
                next = timer->dueMs_;
            }
        }
        if (!next || *next > latestAllowed) {
            return wakeUp;
        }
        wakeUp = next;
        for (const Timer* timer : timers_) {
            if (timer->enabled_ && timer->dueMs_ == *next) {
                latestAllowed = std::min(latestAllowed, timer->dueMs_ + timer->intervalMs_ / 10);
            }
        }
    }
}

}  // namespace kutyapik
