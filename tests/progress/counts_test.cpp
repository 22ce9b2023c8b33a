// Counts that cannot wrap: sums held at the largest count, shares compared exactly where their
// products would not fit in 64 bits, per cent rounded as the report shows it.

#include <gtest/gtest.h>

#include <limits>

#include "counts.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

TEST(Counts, addingHoldsAtTheLargestCountAndANegativeCountIsNone) {
    EXPECT_EQ(addCounts(3'000'000'000, 3'000'000'000), 6'000'000'000);
    EXPECT_EQ(addCounts(kLargest, 1), kLargest);
    EXPECT_EQ(addCounts(kLargest - 5, kLargest - 5), kLargest);
    EXPECT_EQ(countOf(-7), 0);
    EXPECT_EQ(countOf(7), 7);
}

TEST(Counts, sharesCompareExactly) {
    struct Case {
        std::int64_t part1, whole1, part2, whole2;
        bool larger;
    };
    const Case cases[] = {
        {1, 2, 1, 3, true},
        {1, 3, 1, 2, false},
        {1, 2, 2, 4, false},  // equal shares, either way round
        {2, 4, 1, 2, false},
        {0, 5, 0, 9, false},
        {1, 9, 0, 5, true},
        {0, 9, 1, 5, false},
        {5, 5, 4, 5, true},
        {3, 7, 4, 9, false},  // 0.4286 < 0.4444
        {4, 9, 3, 7, true},
        // 64-bit products would overflow here: (L-1)/L against (L-2)/(L-1).
        {kLargest - 1, kLargest, kLargest - 2, kLargest - 1, true},
        {kLargest - 2, kLargest - 1, kLargest - 1, kLargest, false},
        {kLargest, kLargest, kLargest - 1, kLargest - 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(largerShare(c.part1, c.whole1, c.part2, c.whole2), c.larger)
            << c.part1 << "/" << c.whole1 << " against " << c.part2 << "/" << c.whole2;
    }
}

TEST(Counts, perCentRoundsHalvesUpAndNeverPassesTheWhole) {
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {
        {34, 40, 85},
        {1, 8, 13},
        {1, 3, 33},
        {2, 3, 67},
        {0, 0, 0},
        {0, 7, 0},
        {7, 7, 100},
        {9, 7, 100},
        {kLargest / 2, kLargest, 50},
        {kLargest - 1, kLargest, 100},
        {1, kLargest, 0},
    };
    for (const auto& [part, whole, percent] : cases) {
        EXPECT_EQ(percentOf(part, whole), percent) << part << " of " << whole;
    }
}

}  // namespace
}  // namespace kutyapik
