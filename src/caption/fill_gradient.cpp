#include "fill_gradient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace kutyapik::caption {

namespace {

using Components = std::array<double, 3>;

Components componentsOf(ColourRef colour) {
    return {static_cast<double>(colour & 0xFF), static_cast<double>(colour >> 8 & 0xFF),
            static_cast<double>(colour >> 16 & 0xFF)};
}

// Default rounding (to nearest, ties to even) is what the ramp's colours are defined by.
ColourRef byteOf(double value) {
    return static_cast<ColourRef>(std::nearbyint(value));
}

}  // namespace

void FillGradient(std::span<ColourRef> colours, ColourRef start, ColourRef end) {
    if (colours.empty()) {
        return;
    }
    const std::size_t upperIndex = colours.size() - 1;
    const Components from = componentsOf(start);
    const Components to = componentsOf(end);
    Components step{};
    if (upperIndex > 0) {
        for (std::size_t c = 0; c < 3; ++c) {
            step[c] = (to[c] - from[c]) / static_cast<double>(upperIndex);
        }
    }
    Components running = from;
    for (ColourRef& colour : colours) {
        for (std::size_t c = 0; c < 3; ++c) {
            // Past the end colour the ramp would leave the byte range (the entry after the last
            // band, or a ramp that falls); it stops at the edge instead of wrapping round.
            running[c] = std::clamp(running[c] + step[c], 0.0, 255.0);
        }
        colour = byteOf(running[0]) | byteOf(running[1]) << 8 | byteOf(running[2]) << 16;
    }
}

}  // namespace kutyapik::caption
