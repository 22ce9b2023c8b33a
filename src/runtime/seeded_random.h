#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

#include "services.h"

namespace kutyapik {

// The seed that a reading of the wall clock gives: its microseconds since the epoch, cut to their
// low 32 bits. Readings a microsecond apart seed differently, so a start button pressed within the
// second of the load step, or pressed twice in a second, still deals new numbers; whole seconds
// would deal the same ones again. The low bits come round every 71 minutes, which no player sees.
std::uint32_t clockSeed(std::chrono::system_clock::time_point reading);

// Uniform single-precision numbers in [0, 1) from a Mersenne twister. Where the seed comes from is
// passed in: the program reads the clock, tests give a fixed number and replay the same game.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::function<std::uint32_t()> clock);

    void seedFromClock() override;
    float next() override;

private:
    std::function<std::uint32_t()> clock_;
    std::mt19937 engine_;
};

}  // namespace kutyapik
