/*
 * Drives a TimerQueue by hand-given times, so whole schedules are checked exactly and without
 * waiting. advance() takes a distance and fires each tick at its own due time on the way, while
 * fireDue() takes an absolute time and fires an overdue timer just once. TickLog ties the timers'
 * handlers to the clock they run on.
 */
#include "timer_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kutyapik {
namespace {

// Records "name@time" for every tick, so a test reads the whole schedule at once.
struct TickLog {
    TimerQueue clock;
    std::vector<std::string> ticks;

    // The handler keeps references to this log and to the timer, so neither may move or die while
    // ticks can still fire.
    void watch(Timer& timer) {
        timer.onTick = [this, &timer] {
            ticks.push_back(timer.name() + "@" + std::to_string(clock.now()));
        };
    }
};

TEST(TimerQueue, firesEachTimerAtItsOwnIntervalInDueOrder) {
    TickLog log;
    Timer slow(log.clock, "slow", 50, true);
    Timer fast(log.clock, "fast", 20, true);
    log.watch(slow);
    log.watch(fast);

    log.clock.advance(100);

    // Both timers are due at 100, and slow comes first there because it was created first.
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"fast@20", "fast@40", "slow@50", "fast@60",
                                                   "fast@80", "slow@100", "fast@100"}));
    EXPECT_EQ(log.clock.now(), 100);
}

TEST(TimerQueue, timersDueTogetherFireInCreationOrder) {
    TickLog log;
    Timer first(log.clock, "first", 100, false);
    Timer second(log.clock, "second", 100, false);
    log.watch(first);
    log.watch(second);
    second.setEnabled(true);  // enabled first, created second: creation order still wins
    first.setEnabled(true);

    log.clock.advance(100);

    EXPECT_EQ(log.ticks, (std::vector<std::string>{"first@100", "second@100"}));
}

// Guards against a late wake-up replaying every missed tick in a burst.
TEST(TimerQueue, anOverdueTimerFiresOnceAndIsRescheduledFromNow) {
    TickLog log;
    Timer fall(log.clock, "fall", 20, true);
    log.watch(fall);

    // The tick due at 20 fires at 95 and the next is set to 95 + 20 = 115, so the call at 100
    // fires nothing.
    log.clock.fireDue(95);  // five intervals late
    log.clock.fireDue(100);
    log.clock.fireDue(115);

    EXPECT_EQ(log.ticks, (std::vector<std::string>{"fall@95", "fall@115"}));
    EXPECT_EQ(log.clock.nextDue(), 135);
}

TEST(TimerQueue, disablingAndEnablingRestartsTheCountdownButEnablingTwiceDoesNot) {
    TickLog log;
    Timer fall(log.clock, "fall", 20, true);
    log.watch(fall);

    log.clock.advance(15);
    fall.setEnabled(true);  // already running: no new countdown
    log.clock.advance(5);
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"fall@20"}));

    log.clock.advance(15);  // now 35
    fall.setEnabled(false);
    fall.setEnabled(true);  // restarted: next tick one full interval from now
    // The restart at 35 moves the tick from 40 to 55; this stops at 54, just short of it.
    log.clock.advance(19);
    EXPECT_EQ(log.ticks.size(), 1u);
    log.clock.advance(1);
    EXPECT_EQ(log.ticks.back(), "fall@55");
}

TEST(TimerQueue, aTimerStoppedByAnotherTimersHandlerDoesNotFireThatRound) {
    TickLog log;
    Timer stopper(log.clock, "stopper", 100, true);
    Timer victim(log.clock, "victim", 100, true);
    log.watch(victim);
    stopper.onTick = [&] { victim.setEnabled(false); };

    // Both are due at 100, but stopper was created first and so disables victim before its turn
    // comes.
    log.clock.advance(300);
    log.clock.fireDue(400);

    EXPECT_TRUE(log.ticks.empty());
    EXPECT_EQ(log.clock.nextDue(), 500);
}

TEST(TimerQueue, reportsEveryTickAndEveryScheduleChange) {
    TimerQueue clock;
    int repaints = 0;
    int reschedules = 0;
    clock.afterTick = [&] { ++repaints; };
    clock.scheduleChanged = [&] { ++reschedules; };
    Timer timer(clock, "timer", 10, false);

    timer.setEnabled(true);
    timer.setEnabled(true);
    clock.advance(30);
    timer.setEnabled(false);

    EXPECT_EQ(repaints, 3);
    // One for the real enabling and one for the disabling: the repeated enable and the three ticks
    // do not count.
    EXPECT_EQ(reschedules, 2);
    EXPECT_FALSE(clock.nextDue().has_value());
}

}  // namespace
}  // namespace kutyapik
