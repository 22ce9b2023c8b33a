/*
 * Converts between day numbers and dates by integer arithmetic alone, without loops or tables.
 * Both directions count in 400-year eras of years that begin in March, and division rounds down
 * throughout the era, month and week steps, so days before 1970 need no case of their own.
 */
#include "civil_date.h"

namespace kutyapik {

namespace {

// The calendar repeats every 400 years, 146097 days; counting eras from 0000-03-01 puts the leap
// day at the end of each year, so a year's days follow from its month alone.
constexpr std::int64_t kDaysPerEra = 146'097;
constexpr std::int64_t kEpochFromMarchZero = 719'468;  // 0000-03-01 to 1970-01-01

// C++ division rounds towards zero, so -1 / 7 is 0; the correction makes it -1, which keeps
// remainders from going negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

std::int64_t daysFromCivil(const CivilDate& date) {
    const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;            // 0..399
    const std::int64_t monthFromMarch = (date.month + 9) % 12;  // March 0 .. February 11
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 and
    // so on.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;  // 0..365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kEpochFromMarchZero;
}

CivilDate civilFromDays(std::int64_t days) {
    const std::int64_t fromMarchZero = days + kEpochFromMarchZero;
    const std::int64_t era = floorDiv(fromMarchZero, kDaysPerEra);
    const std::int64_t dayOfEra = fromMarchZero - era * kDaysPerEra;  // 0..146096
    // Takes out the leap days so that 365 divides evenly. The last term matters on the era's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0..11
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{year, month, day};
}

std::int64_t monthOfDay(std::int64_t days) {
    const CivilDate date = civilFromDays(days);
    return (date.year - 1970) * 12 + date.month - 1;
}

// Month -1 is December 1969: the floored quotient is -1 and the remainder 11.
CivilDate firstDayOfMonth(std::int64_t month) {
    return CivilDate{1970 + floorDiv(month, 12),
                     static_cast<int>(month - floorDiv(month, 12) * 12) + 1, 1};
}

std::int64_t mondayOf(std::int64_t days) {
    // 1970-01-01 was a Thursday, three days after a Monday.
    const std::int64_t sinceMonday = days + 3 - floorDiv(days + 3, 7) * 7;
    return days - sinceMonday;
}

}  // namespace kutyapik
