#include "timer_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kutyapik {
namespace {

// Records "name@time" for every tick, so a test reads the whole schedule at once.
struct TickLog {
    TimerQueue clock;
    std::vector<std::string> ticks;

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

    log.clock.fireDue(95);  // five intervals late
    log.clock.fireDue(100);
    log.clock.fireDue(115);

    EXPECT_EQ(log.ticks, (std::vector<std::string>{"fall@95", "fall@115"}));
    EXPECT_EQ(log.clock.nextDue(), 135);
}

// A handler may run an event loop of its own (a message box's), in which the wall clock wakes the
// queue again: the round that began first still fires what was due when it woke, in due-time
// order, and nothing twice.
TEST(TimerQueue, aWakeUpFiresWhatWasDueInDueTimeOrderAlsoAroundAWakeUpInsideAHandler) {
    TickLog log;
    Timer late(log.clock, "late", 130, true);
    Timer middle(log.clock, "middle", 120, true);
    Timer early(log.clock, "early", 110, true);
    log.watch(late);
    log.watch(early);
    middle.onTick = [&log] {
        log.ticks.push_back("middle@" + std::to_string(log.clock.now()));
        log.clock.fireDue(log.clock.now() + 10);
    };

    log.clock.fireDue(150);

    EXPECT_EQ(log.ticks, (std::vector<std::string>{"early@150", "middle@150", "late@160"}));
    EXPECT_EQ(log.clock.nextDue(), 260);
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
    EXPECT_EQ(reschedules, 2);
    EXPECT_FALSE(clock.nextDue().has_value());
}

// Guards against a pause that lets the game's time run on underneath: ticks that fire in a burst
// on resume, or countdowns that start over from a full interval.
TEST(TimerQueue, anHourOfPauseFiresNothingAndEveryTimerGoesOnWithTheTimeItHadLeft) {
    TickLog log;
    Timer plane(log.clock, "plane", 400, true);
    Timer fall(log.clock, "fall", 20, true);
    Timer boat(log.clock, "boat", 100, false);
    log.watch(plane);
    log.watch(fall);
    log.watch(boat);
    log.clock.advance(70);
    boat.setEnabled(true);  // due at 170
    log.clock.advance(60);  // now 130: fall due at 140, boat at 170, plane at 400
    log.ticks.clear();

    log.clock.pause();
    log.clock.advance(3'600'000);
    log.clock.fireDue(log.clock.now() + 5000);  // a wake-up of the wall clock changes nothing
    EXPECT_TRUE(log.ticks.empty());
    EXPECT_FALSE(log.clock.nextDue());
    EXPECT_EQ(fall.remainingMs(), 10);
    EXPECT_EQ(boat.remainingMs(), 40);
    EXPECT_EQ(plane.remainingMs(), 270);

    log.clock.resume();
    const std::int64_t resumedAt = log.clock.now();
    EXPECT_EQ(log.clock.nextDue(), resumedAt + 10);
    log.clock.advance(40);
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"fall@" + std::to_string(resumedAt + 10),
                                                   "fall@" + std::to_string(resumedAt + 30),
                                                   "boat@" + std::to_string(resumedAt + 40)}));
    EXPECT_EQ(plane.remainingMs(), 230);
}

// A handler that enables a timer while the game is paused (a mode button does) must not let the
// pause eat into its countdown.
TEST(TimerQueue, aTimerEnabledDuringAPauseCountsItsIntervalFromTheResume) {
    TickLog log;
    Timer plane(log.clock, "plane", 400, false);
    log.watch(plane);
    log.clock.advance(50);
    log.clock.pause();
    log.clock.advance(1000);
    plane.setEnabled(true);
    log.clock.advance(1000);
    EXPECT_EQ(plane.remainingMs(), 400);
    log.clock.resume();  // at 2050
    log.clock.advance(399);
    EXPECT_TRUE(log.ticks.empty());
    log.clock.advance(1);
    EXPECT_EQ(log.ticks, std::vector<std::string>{"plane@2450"});
}

// Guards against the rest of a round firing after its first handler paused the game.
TEST(TimerQueue, aPauseFromInsideAHandlerStopsTheTimersDueWithIt) {
    for (const bool wallClock : {false, true}) {
        TickLog log;
        Timer first(log.clock, "first", 100, true);
        Timer second(log.clock, "second", 100, true);
        log.watch(second);
        first.onTick = [&log] {
            log.ticks.push_back("first");
            log.clock.pause();
        };
        wallClock ? log.clock.fireDue(100) : log.clock.advance(100);
        EXPECT_EQ(log.ticks, std::vector<std::string>{"first"}) << "wall clock: " << wallClock;
        EXPECT_EQ(second.remainingMs(), 0);
    }
}

// A wall clock armed for a shared wake-up while the game is paused would tick the game on.
TEST(TimerQueue, aPausedQueueGivesNoSharedWakeUpAndResumesWithTheTimeItHadLeft) {
    TickLog log;
    Timer plane(log.clock, "plane", 200, true);
    Timer fall(log.clock, "fall", 20, true);
    log.watch(plane);
    log.watch(fall);
    log.clock.advance(190);  // fall due at 200, plane at 200
    ASSERT_EQ(log.clock.sharedWakeUp(), 200);

    log.clock.pause();
    EXPECT_FALSE(log.clock.sharedWakeUp());
    log.clock.advance(5000);
    EXPECT_FALSE(log.clock.sharedWakeUp());

    log.clock.resume();
    EXPECT_EQ(log.clock.sharedWakeUp(), log.clock.now() + 10);
}

TEST(TimerQueue, pausingTwiceOrResumingARunningQueueChangesNothing) {
    TickLog log;
    Timer fall(log.clock, "fall", 20, true);
    log.watch(fall);
    log.clock.resume();
    log.clock.advance(10);
    log.clock.pause();
    log.clock.advance(500);
    log.clock.pause();  // the pause still began at 10
    log.clock.advance(500);
    log.clock.resume();
    log.clock.advance(10);
    EXPECT_EQ(log.ticks, std::vector<std::string>{"fall@1020"});
}

// A wall clock that woke for every timer on its own would wake the program twice where once does;
// one that waited too long would make a timer late by more than the forms runtime ever was, or
// fire one early.
struct SharedWakeUpCase {
    const char* what;
    std::vector<std::pair<int, int>> timers;  // interval, first due (all start at 0)
    std::optional<std::int64_t> wakeUp;
};

class SharedWakeUp : public testing::TestWithParam<SharedWakeUpCase> {};

TEST_P(SharedWakeUp, wakesAtTheLatestDueTimeNoTimerIsTooLateFor) {
    TimerQueue clock;
    auto starts = GetParam().timers;
    // Each is enabled at (due - interval), so it falls due at `due`; the clock only goes forward.
    std::sort(starts.begin(), starts.end(),
              [](const auto& a, const auto& b) { return a.second - a.first < b.second - b.first; });
    std::vector<std::unique_ptr<Timer>> timers;
    for (const auto& [interval, due] : starts) {
        clock.moveTo(due - interval);
        timers.push_back(std::make_unique<Timer>(clock, "timer", interval, true));
    }
    EXPECT_EQ(clock.sharedWakeUp(), GetParam().wakeUp);
}

INSTANTIATE_TEST_SUITE_P(
    TimerQueue, SharedWakeUp,
    testing::Values(
        SharedWakeUpCase{"none running", {}, std::nullopt},
        SharedWakeUpCase{"one timer", {{20, 20}}, 20},
        SharedWakeUpCase{"a slow timer waits for a fast one", {{200, 203}, {20, 220}}, 220},
        SharedWakeUpCase{
            "but not longer than a tenth of its interval", {{200, 203}, {20, 224}}, 203},
        SharedWakeUpCase{
            "a fast timer waits at most a tenth of its own", {{20, 220}, {200, 222}}, 222},
        SharedWakeUpCase{"and no more", {{20, 220}, {200, 223}}, 220},
        SharedWakeUpCase{"every timer due by then keeps its limit",
                         {{400, 410}, {200, 420}, {20, 425}, {100, 432}},
                         425},
        SharedWakeUpCase{"a slower timer waits longer", {{1000, 1000}, {20, 1020}}, 1020}),
    [](const testing::TestParamInfo<SharedWakeUpCase>& caseInfo) {
        std::string name = caseInfo.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace kutyapik
