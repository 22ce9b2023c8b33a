#pragma once

// Counting what a record holds: every count is 64 bits wide and saturates instead of wrapping,
// so that a record someone filled with huge numbers shows huge numbers, never negative ones.

#include <cstdint>

namespace kutyapik {

// a + b, both at least 0, held at the largest count instead of overflowing.
std::int64_t addCounts(std::int64_t a, std::int64_t b);

// A count read from a record: a negative one counts nothing.
std::int64_t countOf(std::int64_t stored);

// Whether part1/whole1 > part2/whole2, exactly, for parts at least 0 and wholes at least 1.
bool largerShare(std::int64_t part1, std::int64_t whole1, std::int64_t part2, std::int64_t whole2);

// part/whole in whole per cent, halves rounded up; 0 of nothing.
int percentOf(std::int64_t part, std::int64_t whole);

}  // namespace kutyapik
