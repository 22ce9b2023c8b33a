#include "seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace kutyapik {
namespace {

using std::chrono::system_clock;
using namespace std::chrono_literals;

// An evening of play, 2026-12-14 18:30:05 UTC, and the first day of 2100, well past 2038.
constexpr system_clock::time_point kEvening{1'797'273'005s};
constexpr system_clock::time_point kFarFuture{4'102'444'800s + 123'456us};

// Two readings close together seed differently: the start button pressed within the second of
// the load step, or twice in a second, deals new numbers and not the same ones again.
struct CloseReadings {
    std::string what;
    system_clock::time_point first;
    system_clock::duration apart;
    friend void PrintTo(const CloseReadings& readings, std::ostream* out) { *out << readings.what; }
};

class ClockSeed : public ::testing::TestWithParam<CloseReadings> {};

TEST_P(ClockSeed, readingsApartGiveDifferentSeeds) {
    const CloseReadings& readings = GetParam();
    EXPECT_NE(clockSeed(readings.first), clockSeed(readings.first + readings.apart));
}

INSTANTIATE_TEST_SUITE_P(
    CloseTogether, ClockSeed,
    ::testing::Values(CloseReadings{"aMicrosecond", kEvening, 1us},
                      CloseReadings{"aMicrosecondLongAfter2038", kFarFuture, 1us}),
    [](const ::testing::TestParamInfo<CloseReadings>& caseInfo) { return caseInfo.param.what; });

// A thousand readings a millisecond apart, a second of play, give a thousand seeds.
TEST(ClockSeedOverASecond, everyMillisecondSeedsAnew) {
    std::set<std::uint32_t> seeds;
    for (int ms = 0; ms < 1000; ++ms) {
        seeds.insert(clockSeed(kEvening + std::chrono::milliseconds(ms)));
    }
    EXPECT_EQ(seeds.size(), 1000u);
}

// The generator reseeded from a clock read a few milliseconds after its first reading deals other
// numbers than it did at first.
TEST(SeededRandomFromTheClock, reseedingMomentsLaterDealsOtherNumbers) {
    system_clock::time_point reading = kEvening;
    SeededRandom random([&reading] { return clockSeed(reading); });
    std::array<float, 8> first{};
    for (float& value : first) {
        value = random.next();
    }
    reading += 40ms;
    random.seedFromClock();
    std::array<float, 8> afterReseed{};
    for (float& value : afterReseed) {
        value = random.next();
    }
    EXPECT_NE(first, afterReseed);
    for (const float value : afterReseed) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
}

}  // namespace
}  // namespace kutyapik
