// The chart's bars: a bar for every day of a short span, a month to a bar for a long one, and
// never more bars than the span allows, whatever days the record holds.

#include <gtest/gtest.h>

#include <limits>

#include "chart_bars.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kToday = 20'616;  // 2026-06-12
constexpr std::int64_t kBillion = 1'000'000'000;

// The year is fixed at 2026, so a date in another year needs a ChartBar written out. Month bars
// use this too, with day 1, and leaving out the counts gives the empty bar expected where nothing
// was played.
ChartBar dayBar(int month, int day, std::int64_t saved = 0, std::int64_t lost = 0) {
    return ChartBar{CivilDate{2026, month, day}, saved, lost};
}

TEST(ChartBars, aWeekIsSevenDaysTheOnesNotPlayedAtNothing) {
    // The span counts today as its last day, so seven bars run from 6 to 12 June; kToday - 2 lands
    // on the 10th.
    const ChartBars chart =
        chartBarsOf({{kToday - 2, 3, 1}, {kToday, 4, 7}}, ReportSpan::SevenDays, kToday);
    EXPECT_FALSE(chart.byMonth);
    EXPECT_EQ(chart.bars, (std::vector{dayBar(6, 6), dayBar(6, 7), dayBar(6, 8), dayBar(6, 9),
                                       dayBar(6, 10, 3, 1), dayBar(6, 11), dayBar(6, 12, 4, 7)}));
}

TEST(ChartBars, eachSpanHasItsBarsAndAllTimeStartsOnTheFirstDayPlayed) {
    // Twenty days before 12 June is 23 May. Both ends count, which makes 21 bars for all time,
    // while the span of today alone leaves the older day out.
    const std::vector<DayTally> days = {{kToday - 20, 1, 0}, {kToday, 1, 1}};
    EXPECT_EQ(chartBarsOf(days, ReportSpan::Today, kToday).bars,
              (std::vector{dayBar(6, 12, 1, 1)}));
    EXPECT_EQ(chartBarsOf(days, ReportSpan::ThirtyDays, kToday).bars.size(), 30u);
    const ChartBars all = chartBarsOf(days, ReportSpan::Everything, kToday);
    EXPECT_FALSE(all.byMonth);
    ASSERT_EQ(all.bars.size(), 21u);
    EXPECT_EQ(all.bars.front(), dayBar(5, 23, 1, 0));
}

// 31 days after the first day are 32 bars: too many to read, so months.
TEST(ChartBars, moreThanAMonthOfAllTimeIsDrawnAMonthToABar) {
    // The last length still drawn by day: 13 May to 12 June, both included, is 31 bars.
    EXPECT_FALSE(chartBarsOf({{kToday - 30, 1, 0}}, ReportSpan::Everything, kToday).byMonth);
    // kToday - 100 and kToday - 99 are 4 and 5 March, so March adds up to 2 + 1 saved and 2 lost.
    // April and May have no rows but keep their empty bars.
    const ChartBars months =
        chartBarsOf({{kToday - 100, 2, 2}, {kToday - 99, 1, 0}, {kToday - 2, 3, 1}, {kToday, 4, 7}},
                    ReportSpan::Everything, kToday);
    EXPECT_TRUE(months.byMonth);
    EXPECT_EQ(months.bars,
              (std::vector{dayBar(3, 1, 3, 2), dayBar(4, 1), dayBar(5, 1), dayBar(6, 1, 7, 8)}));
}

TEST(ChartBars, monthsRunOverTheTurnOfTheYear) {
    // Forty-five days before 10 January 2027 is 26 November 2026, so December lies between the two
    // rows with nothing played.
    const std::int64_t newYear = daysFromCivil({2027, 1, 10});
    const ChartBars months =
        chartBarsOf({{newYear - 45, 1, 0}, {newYear, 0, 1}}, ReportSpan::Everything, newYear);
    EXPECT_EQ(months.bars, (std::vector{ChartBar{{2026, 11, 1}, 1, 0}, ChartBar{{2026, 12, 1}},
                                        ChartBar{{2027, 1, 1}, 0, 1}}));
}

// A clock once set wrong, or a record someone edited, dates a day far from today: the chart keeps
// to its span and draws no more bars than that allows.
TEST(ChartBars, aDayFarOutsideTheSpanMakesNoMoreBars) {
    struct Case {
        ReportSpan span;
        std::int64_t day;
        std::size_t bars;
    };
    const Case cases[] = {
        {ReportSpan::Today, kToday + kBillion, 1},
        {ReportSpan::SevenDays, kToday + kBillion, 7},
        {ReportSpan::ThirtyDays, kToday + kBillion, 30},
        {ReportSpan::Everything, kToday + kBillion, 1},
        {ReportSpan::Everything, kToday - kBillion, kMostMonthBars},
        {ReportSpan::Everything, std::numeric_limits<std::int64_t>::min(), kMostMonthBars},
        {ReportSpan::Everything, std::numeric_limits<std::int64_t>::max(), 1},
        {ReportSpan::SevenDays, std::numeric_limits<std::int64_t>::min(), 7},
    };
    for (const Case& c : cases) {
        // Rows go in by ascending day, as in the other tests. The far day carries 5 and today 1,
        // so a far day wrongly added to an edge bar would show in the sum.
        const std::vector<DayTally> days =
            c.day < kToday ? std::vector<DayTally>{{c.day, 5, 5}, {kToday, 1, 0}}
                           : std::vector<DayTally>{{kToday, 1, 0}, {c.day, 5, 5}};
        const ChartBars chart = chartBarsOf(days, c.span, kToday);
        // An assertion, not an expectation, because back() below must not run on an empty chart.
        ASSERT_EQ(chart.bars.size(), c.bars) << static_cast<int>(c.span) << " " << c.day;
        std::int64_t saved = 0;
        for (const ChartBar& bar : chart.bars) {
            saved += bar.saved;
        }
        EXPECT_EQ(saved, 1) << "only today's save is inside the span";
        // A month's bar is dated the first of its month, a day's bar the day itself. Ending on
        // today's bar shows that the limit on months cuts off the oldest ones.
        EXPECT_EQ(chart.bars.back().date, (CivilDate{2026, 6, chart.byMonth ? 1 : 12}));
    }
}

TEST(ChartBars, aMonthAddsItsDaysInSixtyFourBitsAndHoldsAtTheLargest) {
    // The row with zero counts 100 days back only stretches the span, so that bars become months
    // and the last two days share June's.
    const ChartBars months = chartBarsOf(
        {{kToday - 100, 0, 0}, {kToday - 1, 3'000'000'000, 1}, {kToday, 3'000'000'000, 2}},
        ReportSpan::Everything, kToday);
    EXPECT_EQ(months.bars.back(), dayBar(6, 1, 6'000'000'000, 3));
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const ChartBars full =
        chartBarsOf({{kToday - 100, 0, 0}, {kToday - 1, kLargest, 0}, {kToday, kLargest, 0}},
                    ReportSpan::Everything, kToday);
    EXPECT_EQ(full.bars.back().saved, kLargest);
}

}  // namespace
}  // namespace kutyapik
