#include "seeded_random.h"

namespace kutyapik {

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
