// Day numbers and calendar dates, both ways: known dates around the leap rules, and every day of
// several centuries round the way there and back, one day after another.

#include <gtest/gtest.h>

#include "civil_date.h"

namespace kutyapik {
namespace {

TEST(CivilDate, knownDatesHaveTheirDayNumbers) {
    const std::pair<CivilDate, std::int64_t> cases[] = {
        {{1970, 1, 1}, 0},         {{1969, 12, 31}, -1},    {{2000, 2, 29}, 11'016},
        {{2000, 3, 1}, 11'017},    {{1900, 3, 1}, -25'508}, {{1900, 2, 28}, -25'509},
        {{2026, 6, 12}, 20'616},   {{2100, 3, 1}, 47'541},  {{2100, 2, 28}, 47'540},
        {{1600, 2, 29}, -135'081}, {{0, 3, 1}, -719'468},   {{-1, 12, 31}, -719'529},
    };
    for (const auto& [date, days] : cases) {
        EXPECT_EQ(daysFromCivil(date), days) << date.year << "-" << date.month << "-" << date.day;
        EXPECT_EQ(civilFromDays(days), date) << days;
    }
}

// Guards an off-by-one at the turn of a month, a year or an era: every next day is the day
// after on the calendar.
TEST(CivilDate, everyDayOfSixCenturiesFollowsTheOneBefore) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    CivilDate expected{1700, 1, 1};
    for (std::int64_t days = daysFromCivil(expected); expected.year < 2300; ++days) {
        ASSERT_EQ(civilFromDays(days), expected) << days;
        ASSERT_EQ(daysFromCivil(expected), days);
        const bool leap =
            expected.year % 4 == 0 && (expected.year % 100 != 0 || expected.year % 400 == 0);
        const int length = lengths[expected.month - 1] + (expected.month == 2 && leap ? 1 : 0);
        if (++expected.day > length) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(CivilDate, daysFarFromNowGoThereAndBack) {
    for (const std::int64_t days : {kCivilDayLimit, -kCivilDayLimit, std::int64_t{1'000'000'000},
                                    std::int64_t{-1'000'000'000}}) {
        EXPECT_EQ(daysFromCivil(civilFromDays(days)), days);
    }
}

TEST(CivilDate, monthsCountFromJanuary1970) {
    EXPECT_EQ(monthOfDay(0), 0);
    EXPECT_EQ(monthOfDay(-1), -1);
    EXPECT_EQ(monthOfDay(20'616), (2026 - 1970) * 12 + 5);
    EXPECT_EQ(firstDayOfMonth(-1), (CivilDate{1969, 12, 1}));
    EXPECT_EQ(firstDayOfMonth((2026 - 1970) * 12 + 5), (CivilDate{2026, 6, 1}));
    EXPECT_EQ(firstDayOfMonth(-13), (CivilDate{1968, 12, 1}));
}

// Weeks begin on Monday: guards against a week cut on Sunday, or a day before 1970 (where
// division rounds the other way) put in the week after its own.
TEST(CivilDate, everyDayBelongsToTheWeekOfTheMondayBeforeIt) {
    const std::pair<CivilDate, CivilDate> cases[] = {
        {{1970, 1, 1}, {1969, 12, 29}},   {{1969, 12, 29}, {1969, 12, 29}},
        {{1969, 12, 28}, {1969, 12, 22}}, {{2026, 6, 12}, {2026, 6, 8}},
        {{2026, 6, 14}, {2026, 6, 8}},    {{2026, 6, 15}, {2026, 6, 15}},
        {{2027, 1, 3}, {2026, 12, 28}},   {{1900, 1, 1}, {1900, 1, 1}},
    };
    for (const auto& [date, monday] : cases) {
        EXPECT_EQ(civilFromDays(mondayOf(daysFromCivil(date))), monday)
            << date.year << "-" << date.month << "-" << date.day;
    }
    for (const std::int64_t far : {kCivilDayLimit, -kCivilDayLimit}) {
        const std::int64_t monday = mondayOf(far);
        EXPECT_EQ(mondayOf(monday), monday) << far;
        EXPECT_EQ(civilFromDays(monday - 7), civilFromDays(mondayOf(monday - 1))) << far;
        EXPECT_LE(far - monday, 6) << far;
        EXPECT_GE(far - monday, 0) << far;
    }
}

}  // namespace
}  // namespace kutyapik
