#include "seeded_random.h"

namespace kutyapik {

std::uint32_t clockSeed(std::chrono::system_clock::time_point reading) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::microseconds>(reading.time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count());
}

SeededRandom::SeededRandom(std::function<std::uint32_t()> clock) : clock_(std::move(clock)) {
    engine_.seed(clock_());
}

void SeededRandom::seedFromClock() {
    engine_.seed(clock_());
}

float SeededRandom::next() {
    // 24 random bits make every float of [0, 1) with a step of 2^-24 equally likely and never 1.
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace kutyapik
