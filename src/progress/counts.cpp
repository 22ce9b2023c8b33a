#include "counts.h"

#include <algorithm>
#include <limits>

namespace kutyapik {

std::int64_t addCounts(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return a > kLargest - b ? kLargest : a + b;
}

std::int64_t countOf(std::int64_t stored) {
    return std::max<std::int64_t>(stored, 0);
}

bool largerShare(std::int64_t part1, std::int64_t whole1, std::int64_t part2, std::int64_t whole2) {
    // Compares the continued fractions term by term: no product is ever formed, so nothing can
    // overflow, and equal shares compare equal however they are written (2/4 and 1/2).
    auto p1 = static_cast<std::uint64_t>(part1);
    auto w1 = static_cast<std::uint64_t>(whole1);
    auto p2 = static_cast<std::uint64_t>(part2);
    auto w2 = static_cast<std::uint64_t>(whole2);
    bool flipped = false;  // each step compares the reciprocals of the remainders
    for (;;) {
        const std::uint64_t q1 = p1 / w1;
        const std::uint64_t q2 = p2 / w2;
        if (q1 != q2) {
            return (q1 > q2) != flipped;
        }
        const std::uint64_t r1 = p1 % w1;
        const std::uint64_t r2 = p2 % w2;
        if (r1 == 0 || r2 == 0) {
            return (r1 > r2) != flipped && r1 != r2;
        }
        // r1/w1 > r2/w2 exactly when w1/r1 < w2/r2.
        p1 = w1;
        w1 = r1;
        p2 = w2;
        w2 = r2;
        flipped = !flipped;
    }
}

int percentOf(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) {
        return 0;
    }
    if (part >= whole) {
        return 100;  // a part is never more than its whole
    }
    part = std::max<std::int64_t>(part, 0);
    // (part * 100 + whole / 2) / whole, where part * 100 may not fit in 64 bits: the long
    // double's 64-bit mantissa holds part and whole exactly, and the rounding only matters
    // for wholes too large to be played.
    return static_cast<int>((static_cast<long double>(part) * 100 + whole / 2) /
                            static_cast<long double>(whole));
}

}  // namespace kutyapik
