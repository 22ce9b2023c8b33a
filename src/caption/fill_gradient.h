#pragma once

// The colour ramp of the title bar.

#include <span>

#include "caption_colours.h"

namespace kutyapik::caption {

// Fills colours[0..N], N = colours.size() - 1, with a ramp from `start` to `end`: each red, green
// and blue component grows by (end - start) / N per entry, accumulated in double precision from
// the start value, and is rounded to the nearest integer with halves going to the even neighbour.
// colours[0] is already one step past `start`, colours[N - 1] is `end`, and colours[N] lies one
// step beyond (kept within 0..255). A single entry gets `start`; an empty span is left alone.
void FillGradient(std::span<ColourRef> colours, ColourRef start, ColourRef end);

}  // namespace kutyapik::caption
