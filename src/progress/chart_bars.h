#pragma once

// The bars of the report's chart: one a day for every day of the span, played or not, so that a
// gap reads as a gap; one a month when the span holds more days than can be read. The span ends
// today; a day the record dates outside it (a clock that was wrong, a record someone edited) is
// not drawn, so no record makes more bars than the span allows.

#include <cstdint>
#include <vector>

#include "civil_date.h"
#include "report_tallies.h"

namespace kutyapik {

// More days than this are drawn a month to a bar.
inline constexpr std::int64_t kMostDayBars = 31;
// All time goes back this many months at most, this month included.
inline constexpr std::int64_t kMostMonthBars = 120;

struct ChartBar {
    CivilDate date;  // the day, or the first day of the month
    std::int64_t saved = 0;
    std::int64_t lost = 0;

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

struct ChartBars {
    bool byMonth = false;
    std::vector<ChartBar> bars;  // in order of time, the last one today's
};

// The bars for `days` over `span`, ending on `today`. All time begins on the earliest day of
// `days`, at most kMostMonthBars months back.
ChartBars chartBarsOf(const std::vector<DayTally>& days, ReportSpan span, std::int64_t today);

}  // namespace kutyapik
