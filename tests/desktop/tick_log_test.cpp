#include "tick_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace kutyapik {
namespace {

struct LoggedTick {
    std::string timer;
    long long micros = 0;
    int stillRuns = -1;
};

std::vector<LoggedTick> readLog(const std::filesystem::path& file) {
    std::vector<LoggedTick> ticks;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        LoggedTick tick;
        std::istringstream(line) >> tick.timer >> tick.micros >> tick.stillRuns;
        ticks.push_back(tick);
    }
    return ticks;
}

// Guards against a log that swallows the game's own handler, mixes up the timers, or marks the
// end of a run on the wrong tick (the benchmark would then count the pause between two falls as
// one late tick).
TEST(TickLog, recordsEveryTickInOrderAndMarksWhereARunEnds) {
    testing::TempFolder folder;
    const auto file = folder.path() / "ticks.log";
    TimerQueue clock;
    Timer fall(clock, "Timer2", 20, true);
    Timer plane(clock, "Timer1", 50, true);
    int falls = 0;
    fall.onTick = [&] {
        if (++falls == 3) {
            fall.setEnabled(false);
        }
    };
    ASSERT_TRUE(logTicks(file, {fall, plane}));

    clock.advance(100);
    fall.onTick = nullptr;  // closes the log only once the other timer lets go of it too
    plane.onTick = nullptr;

    const std::vector<LoggedTick> ticks = readLog(file);
    EXPECT_EQ(falls, 3) << "the game's own handler must still run";
    std::vector<std::string> order;
    std::vector<int> stillRuns;
    for (const LoggedTick& tick : ticks) {
        order.push_back(tick.timer);
        stillRuns.push_back(tick.stillRuns);
    }
    // Due at 20, 40, 50, 60 (the fall's last) and 100.
    EXPECT_EQ(order, (std::vector<std::string>{"Timer2", "Timer2", "Timer1", "Timer2", "Timer1"}));
    EXPECT_EQ(stillRuns, (std::vector<int>{1, 1, 1, 0, 1}));
    for (std::size_t n = 1; n < ticks.size(); ++n) {
        EXPECT_LE(ticks[n - 1].micros, ticks[n].micros) << "the steady clock went backwards";
    }
}

TEST(TickLog, aFileThatCannotBeOpenedLeavesTheHandlersAlone) {
    testing::TempFolder folder;
    TimerQueue clock;
    Timer fall(clock, "Timer2", 20, true);
    int falls = 0;
    fall.onTick = [&] { ++falls; };

    EXPECT_FALSE(logTicks(folder.path() / "no-such-folder" / "ticks.log", {fall}));
    clock.advance(20);
    EXPECT_EQ(falls, 1);
}

}  // namespace
}  // namespace kutyapik
