#include "tick_log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

namespace kutyapik {

bool logTicks(const std::filesystem::path& file, TimerList timers) {
    // Shared by the timers' handlers, so the file stays open exactly as long as one of them lives.
    auto out = std::make_shared<std::ofstream>(file, std::ios::app);
    if (!*out) {
        return false;
    }
    for (Timer& timer : timers) {
        // Written out when a run of the timer begins, so a measuring script sees a fall start;
        // buffered otherwise: a write per tick would add to the very CPU use being measured.
        timer.onTick = [out, &timer, handler = std::move(timer.onTick), running = false]() mutable {
            const auto fired = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            if (handler) {
                handler();
            }
            *out << timer.name() << ' ' << fired.count() << ' ' << (timer.enabled() ? 1 : 0)
                 << '\n';
            if (!running) {
                out->flush();
            }
            running = timer.enabled();
        };
    }
    return true;
}

void logTicksWhenAsked(TimerList timers) {
    const char* file = std::getenv("KUTYAPIK_TICK_LOG");
    if (file == nullptr || *file == '\0') {
        return;
    }
    if (!logTicks(file, timers)) {
        std::cerr << "kutyapik: tick log " << file << ": cannot be opened for appending\n";
    }
}

}  // namespace kutyapik
