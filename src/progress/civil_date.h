#pragma once

// Calendar dates from day numbers and back, on the proleptic Gregorian calendar, without a
// calendar library: the learner's side counts days as the record does, days since 1970-01-01 on
// the player's calendar.

#include <cstdint>

namespace kutyapik {

struct CivilDate {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Both hold for any day within kCivilDayLimit of 1970-01-01 (some 25 billion years either way);
// beyond it the arithmetic would overflow, so callers clamp first.
inline constexpr std::int64_t kCivilDayLimit = std::int64_t{1} << 43;

// Days since 1970-01-01 of `date`, which must be a real date.
std::int64_t daysFromCivil(const CivilDate& date);

// The date `days` after 1970-01-01 (before it when negative).
CivilDate civilFromDays(std::int64_t days);

// Months since January 1970 of the month `days` falls in, and back to that month's first day.
std::int64_t monthOfDay(std::int64_t days);
CivilDate firstDayOfMonth(std::int64_t month);

// The Monday of the week `days` falls in: weeks begin on Monday, as the calendar on a wall in the
// game's countries does.
std::int64_t mondayOf(std::int64_t days);

}  // namespace kutyapik
