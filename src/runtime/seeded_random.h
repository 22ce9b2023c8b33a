#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "services.h"

namespace kutyapik {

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
