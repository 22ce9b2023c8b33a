/*
 * Checks 16-bit integer arithmetic at its edges: sums, rounded doubles and parsed text must fit
 * -32768 to 32767. A refusal shows as false or an empty optional, and a refused sum also leaves
 * its operand as it was.
 */
#include "integer.h"

#include <gtest/gtest.h>

namespace kutyapik {
namespace {

TEST(Integer, anAdditionThatLeavesTheSixteenBitRangeKeepsTheOldValue) {
    Integer top = 32767;
    EXPECT_FALSE(tryAdd(top, 1));
    EXPECT_EQ(top, 32767);

    Integer bottom = -32768;
    EXPECT_FALSE(tryAdd(bottom, -1));
    EXPECT_EQ(bottom, -32768);

    Integer value = 32766;
    EXPECT_TRUE(tryAdd(value, 1));
    EXPECT_EQ(value, 32767);
}

TEST(Integer, roundsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        Integer expected;
    };
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; 3896.4 and 3896.6 are
    // no ties and go to the nearest.
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{3896.4, 3896},
                          Case{3896.6, 3897}, Case{-0.5, 0}}) {
        EXPECT_EQ(roundToInteger(c.value), c.expected) << c.value;
    }
    // The range counts after rounding: 32767.5 ties up to the even 32768, one too many.
    EXPECT_FALSE(roundToInteger(32767.5).has_value());
    EXPECT_FALSE(roundToInteger(-32768.6).has_value());
}

TEST(Integer, readsCaptionsAsNumbersAndRefusesText) {
    EXPECT_EQ(integerFromText("17"), 17);
    EXPECT_EQ(integerFromText(" -3 "), -3);
    EXPECT_EQ(integerFromText("+4"), 4);
    EXPECT_FALSE(integerFromText("").has_value());
    EXPECT_FALSE(integerFromText("Label10").has_value());
    EXPECT_FALSE(integerFromText("12abc").has_value());
    EXPECT_FALSE(integerFromText("40000").has_value());
}

TEST(Integer, decimalTextHasNoLeadingBlank) {
    EXPECT_EQ(decimalText(0), "0");
    EXPECT_EQ(decimalText(-20), "-20");
    EXPECT_EQ(decimalText(32767), "32767");
}

}  // namespace
}  // namespace kutyapik
