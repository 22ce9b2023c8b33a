/*
 * Turns per-day tallies into an unbroken run of chart bars. chartBarsOf settles the range of days
 * first, then hands it to dayBars or monthBars by its length. Both lay out empty bars in time
 * order and then add each tally to the bar its day or month indexes, so the tallies may come in
 * any order and days that repeat add up.
 */
#include "chart_bars.h"

#include <algorithm>

#include "counts.h"

namespace kutyapik {

namespace {

// Far enough back to hold the most bars of either kind, near enough for the calendar's
// arithmetic whatever a record's days say.
constexpr std::int64_t kFarthestBack = kMostMonthBars * 31;

struct Range {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The days the chart covers: the span's, all time's starting on the first day played.
Range daysCovered(const std::vector<DayTally>& days, ReportSpan span, std::int64_t today) {
    std::int64_t first = firstDayOf(span, today);
    if (span == ReportSpan::Everything) {
        const auto played =
            std::min_element(days.begin(), days.end(),
                             [](const DayTally& a, const DayTally& b) { return a.day < b.day; });
        // With nothing played the range is today alone, which still gives one bar. The min covers
        // a record dated wholly after today: without it the range would run backwards and its
        // length could turn negative.
        first = played == days.end() ? today : std::min(played->day, today);
    }
    // The limit of 120 * 31 = 3720 days also replaces the huge negative first day that Everything
    // starts from, so the loops stay short.
    return Range{std::max(first, today - kFarthestBack), today};
}

void addTo(ChartBar& bar, const DayTally& day) {
    bar.saved = addCounts(bar.saved, day.saved);
    bar.lost = addCounts(bar.lost, day.lost);
}

std::vector<ChartBar> dayBars(const std::vector<DayTally>& days, Range range) {
    std::vector<ChartBar> bars;
    bars.reserve(static_cast<std::size_t>(range.last - range.first + 1));
    for (std::int64_t day = range.first; day <= range.last; ++day) {
        bars.push_back(ChartBar{civilFromDays(day)});
    }
    for (const DayTally& day : days) {
        if (day.day >= range.first && day.day <= range.last) {
            addTo(bars[static_cast<std::size_t>(day.day - range.first)], day);
        }
    }
    return bars;
}

std::vector<ChartBar> monthBars(const std::vector<DayTally>& days, Range range) {
    const std::int64_t lastMonth = monthOfDay(range.last);
    // 3720 days reach past 120 months, so the months are cut again here: the first is at the
    // earliest lastMonth - 119.
    const std::int64_t firstMonth =
        std::max(monthOfDay(range.first), lastMonth - kMostMonthBars + 1);
    const std::int64_t firstDay = daysFromCivil(firstDayOfMonth(firstMonth));
    std::vector<ChartBar> bars;
    bars.reserve(static_cast<std::size_t>(lastMonth - firstMonth + 1));
    for (std::int64_t month = firstMonth; month <= lastMonth; ++month) {
        bars.push_back(ChartBar{firstDayOfMonth(month)});
    }
    for (const DayTally& day : days) {
        // Tested against firstDay, not range.first: where months were cut, range.first lies before
        // the first bar and the index would be negative.
        if (day.day >= firstDay && day.day <= range.last) {
            addTo(bars[static_cast<std::size_t>(monthOfDay(day.day) - firstMonth)], day);
        }
    }
    return bars;
}

}  // namespace

ChartBars chartBarsOf(const std::vector<DayTally>& days, ReportSpan span, std::int64_t today) {
    // Clamped before any subtraction; half the limit leaves ample room to go back 3720 days.
    today = std::clamp(today, -kCivilDayLimit / 2, kCivilDayLimit / 2);
    const Range range = daysCovered(days, span, today);
    // The difference is one less than the number of days: 31 days give 30 and stay day bars, 32
    // give 31 and become month bars.
    if (range.last - range.first >= kMostDayBars) {
        return ChartBars{true, monthBars(days, range)};
    }
    return ChartBars{false, dayBars(days, range)};
}

}  // namespace kutyapik
