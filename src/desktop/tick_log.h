#pragma once

// When a timer's ticks really fired, for the benchmark that holds the 20 ms fall tick to its
// cadence on a real desktop, and for a window test that the window answers all along. Off unless
// KUTYAPIK_TICK_LOG names a file; the game plays the same either way.
//
// One line per tick: "<timer name> <microseconds> <1 if the timer still runs after its handler,
// else 0>". The time is the steady clock's (CLOCK_MONOTONIC, the clock every process on the
// machine shares), read just before the handler runs, so a measuring script can line the ticks up
// with its own readings. The first tick of each run is written out at once, the rest when the
// buffer fills or the timers go away. The trailing flag tells where one run of
// the timer ends, so the gap to the next run is not taken for a late tick.

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "timer_queue.h"

namespace kutyapik {

using TimerList = std::initializer_list<std::reference_wrapper<Timer>>;

// Appends every tick of `timers` to `file` from now on, for as long as the timers live. False,
// and nothing changed, when the file cannot be opened for appending.
bool logTicks(const std::filesystem::path& file, TimerList timers);

// logTicks() to the file KUTYAPIK_TICK_LOG names; nothing when it is unset or empty. A file that
// cannot be opened is said once on standard error.
void logTicksWhenAsked(TimerList timers);

}  // namespace kutyapik
