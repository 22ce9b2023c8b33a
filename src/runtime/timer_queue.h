#pragma once

// The interval timers of a window and the one clock that drives them. Time is a number of
// milliseconds that only moves when someone moves it: tests call advance() and run hours of play
// in an instant; the program calls fireDue() with the wall clock.
//
// Rules, as the forms runtime had them:
// - due timers fire in due-time order, ties in the order the timers were created;
// - a timer fires once per firing and is then due one interval after it fired: an overdue timer
//   fires once and never in a burst;
// - enabling a stopped timer starts a new countdown of one interval; enabling a running timer
//   changes nothing; disabling it stops it at once, also from inside another timer's handler;
// - a paused queue fires nothing, however far its clock moves; on resume every timer goes on with
//   the time it had left when the pause began, so nothing fires late in a burst.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kutyapik {

class TimerQueue;

class Timer {
public:
    // `intervalMs` >= 1.
    Timer(TimerQueue& queue, std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return intervalMs_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Milliseconds until the next tick of an enabled timer, 0 for an overdue one; while its queue
    // is paused, what it had left when the pause began. Meaningless while disabled.
    std::int64_t remainingMs() const;

    // The tick handler; runs on every firing while the timer is enabled.
    std::function<void()> onTick;

private:
    friend class TimerQueue;
    TimerQueue& queue_;
    std::string name_;
    int intervalMs_;
    bool enabled_ = false;
    std::int64_t dueMs_ = 0;
};

class TimerQueue {
public:
    TimerQueue() = default;
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    std::int64_t now() const { return nowMs_; }

    // Runs virtual time forward by `ms`, firing every tick that falls due on the way, each at its
    // own due time.
    void advance(std::int64_t ms);

    // Moves the clock to `nowMs` (never backwards) without firing anything: what a handler enables
    // then counts its interval from this moment.
    void moveTo(std::int64_t nowMs) { nowMs_ = std::max(nowMs_, nowMs); }

    // Moves the clock to `nowMs` (never backwards) and fires every timer that is due by then, once.
    void fireDue(std::int64_t nowMs);

    // When the earliest enabled timer is due; nothing when no timer runs or the queue is paused.
    std::optional<std::int64_t> nextDue() const;

    // Stops the game's time: the clock still moves (advance, fireDue), but no timer fires and no
    // timer's countdown runs until resume(). A handler that enables a timer meanwhile starts its
    // countdown at the moment the pause began. Pausing a paused queue, or resuming a running one,
    // changes nothing.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // When a wall clock should next wake the queue so that timers due close together share one
    // wake-up: the latest due time by which no timer due is more than a tenth of its interval
    // late (timers are late at times, never early). A 200 ms timer due 5 ms before a 20 ms one
    // waits for it, and from then on both fall due together; the 20 ms timer itself waits at most
    // 2 ms, and only once. Nothing when no timer runs or the queue is paused.
    std::optional<std::int64_t> sharedWakeUp() const;

    // Called after every tick handler returns (the view repaints there).
    std::function<void()> afterTick;
    // Called whenever a timer is enabled or disabled (the wall-clock driver re-arms there).
    std::function<void()> scheduleChanged;

private:
    friend class Timer;
    void add(Timer& timer);
    void remove(Timer& timer);
    void fire(Timer& timer);
    Timer* earliestDueBy(std::int64_t limitMs) const;
    // The moment the game's time stands at: the start of the pause while paused, else now.
    std::int64_t gameNow() const { return paused_ ? pausedAtMs_ : nowMs_; }
    void notifyScheduleChanged() const;

    std::vector<Timer*> timers_;      // creation order
    std::vector<Timer*> dueScratch_;  // fireDue's list of due timers, kept for the next round
    std::int64_t nowMs_ = 0;
    bool paused_ = false;
    std::int64_t pausedAtMs_ = 0;
};

}  // namespace kutyapik
