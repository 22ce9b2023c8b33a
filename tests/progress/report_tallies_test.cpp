// The report's numbers added up from rows (the cases the record on disk meets too), and what a
// record holding impossible counts cannot make of them.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "report_tallies.h"
#include "report_tally_contract.h"

namespace kutyapik {
namespace {

using testing::kAdd;
using testing::kSub;
using testing::Played;
using testing::sum;

// Keeps rows in memory and hands them to a TallyBook one by one.
class RowsInMemory {
public:
    void keep(const std::vector<Played>& played) {
        for (const Played& p : played) {
            for (int n = 0; n < p.times; ++n) {
                rows_.push_back({testing::rowOf(p), today() - p.daysAgo});
            }
        }
    }
    ProgressTallies read(ReportSpan span) const {
        TallyBook book(span, today());
        for (const auto& [row, day] : rows_) {
            book.add(row, day);
        }
        return book.tallies();
    }
    std::int64_t today() const { return 20'616; }

private:
    std::vector<std::pair<CharacterRow, std::int64_t>> rows_;
};

}  // namespace

namespace testing {
INSTANTIATE_TYPED_TEST_SUITE_P(FromRows, ReportTallyContract, RowsInMemory);
}  // namespace testing

namespace {

constexpr std::int64_t kToday = 20'616;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// A day after today (a clock once set ahead) belongs to no span, as the record's tallies read it.
TEST(TallyBook, rowsBeforeTheSpanOrAfterTodayCountNowhere) {
    TallyBook book(ReportSpan::SevenDays, kToday);
    CharacterRow row;
    row.number = 1;
    row.operand = 1;
    row.answer = 2;
    book.add(row, kToday - 7);
    book.add(row, kToday + 2);
    book.add(row, kToday);
    book.addDay(kToday + 1'000'000'000, 5, 5);
    const ProgressTallies tallies = book.tallies();
    EXPECT_EQ(tallies.days, (std::vector<DayTally>{{kToday, 1, 0}}));
    EXPECT_EQ(tallies.neverMissed, (std::vector{sum(kAdd, 1, 1, 2, 1, 0)}));
}

// A record's counts may be anything: a negative count is none, a sum is never missed more often
// than it was played, and counts too large to add hold at the largest.
TEST(TallyBook, impossibleCountsMakeNoNegativeOrWrappedNumbers) {
    TallyBook book(ReportSpan::Everything, kToday);
    book.addDay(kToday, kLargest, -5);
    book.addDay(kToday, kLargest, 3);
    const SumKey sevenAndSix{kAdd, 7, 6, 13};
    book.addSum(sevenAndSix, 2, 9);
    book.addSum(SumKey{kAdd, 1, 6, 7}, kLargest, 0);
    book.addSum(SumKey{kAdd, 2, 6, 8}, kLargest, 0);
    book.addSum(SumKey{kSub, 9, 3, 6}, -4, -4);
    book.addAnswer(sevenAndSix, 12, -3);
    const ProgressTallies tallies = book.tallies();
    EXPECT_EQ(tallies.days, (std::vector<DayTally>{{kToday, kLargest, 3}}));
    EXPECT_EQ(tallies.mostMissed, (std::vector{sum(kAdd, 7, 6, 13, 9, 9)}));
    EXPECT_EQ(tallies.operands,
              (std::vector<OperandTally>{{kAdd, 6, kLargest, kLargest}, {kSub, 3, 0, 0}}));
}

// Shares whose products do not fit in 64 bits still order the sums: 3 of L-1 before 3 of L.
TEST(TallyBook, equalMissesOrderByTheirExactShare) {
    TallyBook book(ReportSpan::Everything, kToday);
    book.addSum(SumKey{kAdd, 1, 1, 2}, kLargest, 3);
    book.addSum(SumKey{kAdd, 2, 1, 3}, kLargest - 1, 3);
    book.addSum(SumKey{kAdd, 3, 1, 4}, 4, 3);
    const ProgressTallies tallies = book.tallies();
    ASSERT_EQ(tallies.mostMissed.size(), 3u);
    EXPECT_EQ(tallies.mostMissed[0].number, 3);
    EXPECT_EQ(tallies.mostMissed[1].number, 2);
    EXPECT_EQ(tallies.mostMissed[2].number, 1);
}

TEST(TallyBook, everySaveAndLossOfTheDaysAddsUpToTheTotal) {
    EXPECT_EQ(totalOf({{1, 3, 4}, {2, 5, 6}}), (DayTally{0, 8, 10}));
    EXPECT_EQ(totalOf({{1, kLargest, 0}, {2, 1, 0}}).saved, kLargest);
}

struct DayTries {
    std::int64_t day;
    std::int64_t played;
    std::int64_t missed;
};

struct TurnCase {
    const char* what;
    std::vector<DayTries> tries;  // in the order handed over
    std::optional<SumTurn> turn;  // of 7 + 6, its days counted from day 1
    std::int64_t playedOnNoDay = 0;
};

SumTurn turnOf(std::int64_t firstFrom, std::int64_t firstTo, AnswerCount first,
               std::int64_t lastFrom, std::int64_t lastTo, AnswerCount last) {
    return SumTurn{SumKey{kAdd, 7, 6, 13}, firstFrom, firstTo, first, lastFrom, lastTo, last};
}

// Guards against sides that split a day, overlap, take more or fewer days than their tries need,
// lose tries handed over twice for a day (two children) or in no order, or tell a turn from a
// single day or a single try.
TEST(TallyBook, aTurnSetsTheEarliestWholeDaysAgainstTheLatest) {
    std::vector<DayTries> oneADay;  // twenty days, the first ten missed
    for (std::int64_t day = 20; day >= 1; --day) {
        oneADay.push_back({day, 1, day <= 10 ? 1 : 0});
    }
    std::vector<DayTries> twoChildren;  // the same days from each child, one try each
    for (const std::int64_t day : {5, 1, 30, 2, 29, 3, 28, 27, 4, 26, 25}) {
        twoChildren.push_back({day, 1, day < 10 ? 1 : 0});
    }
    for (const std::int64_t day : {1, 2, 3, 4, 5, 25, 26, 27, 28, 29, 30}) {
        twoChildren.push_back({day, 1, 0});
    }
    const TurnCase cases[] = {
        {"a bad week, then a good one",
         {{1, 3, 3}, {3, 2, 2}, {8, 4, 0}, {10, 2, 0}},
         turnOf(1, 3, {5, 0}, 8, 10, {6, 6})},
        {"six tries a side at most", oneADay, turnOf(1, 6, {6, 0}, 15, 20, {6, 6})},
        {"each child's tries of a day together", twoChildren, turnOf(1, 3, {6, 3}, 28, 30, {6, 6})},
        {"the latest days first, the day both want theirs",
         {{1, 2, 2}, {2, 6, 3}, {3, 2, 0}},
         turnOf(1, 1, {2, 0}, 2, 3, {8, 5})},
        {"one day alone", {{4, 10, 5}}, std::nullopt},
        {"a side of one try", {{1, 1, 1}, {2, 9, 0}}, std::nullopt},
        {"too few tries", {{1, 1, 1}, {2, 2, 0}}, std::nullopt},
        {"tries on no day count for neither side",
         {{1, 3, 3}, {2, 1, 0}, {3, 3, 0}},
         turnOf(1, 1, {3, 0}, 3, 3, {3, 3}),
         100},
    };
    for (const TurnCase& c : cases) {
        TallyBook book(ReportSpan::Everything, kToday);
        for (const DayTries& tries : c.tries) {
            book.addSumOnDay(SumKey{kAdd, 7, 6, 13}, tries.day, tries.played, tries.missed);
        }
        book.addSum(SumKey{kAdd, 7, 6, 13}, c.playedOnNoDay, c.playedOnNoDay / 2);
        const std::vector<SumTurn> turns = book.tallies().turns;
        EXPECT_EQ(turns, c.turn ? std::vector{*c.turn} : std::vector<SumTurn>{}) << c.what;
    }
}

// Only the sums shown as most missed have a turn: guards against a turn told of a sum never
// missed, or of one left out of the ten.
TEST(TallyBook, onlyTheSumsMostMissedHaveATurn) {
    TallyBook book(ReportSpan::Everything, kToday);
    for (int number = 0; number < 12; ++number) {
        const SumKey key{kAdd, number, 1, number + 1};
        book.addSumOnDay(key, 1, 2, number == 0 ? 0 : 1 + number / 6);
        book.addSumOnDay(key, 2, 2, 0);
    }
    const ProgressTallies tallies = book.tallies();
    ASSERT_EQ(tallies.turns.size(), kMostMissedShown);
    for (std::size_t index = 0; index < kMostMissedShown; ++index) {
        EXPECT_EQ(tallies.turns[index].sum.number, tallies.mostMissed[index].number);
    }
}

// A record may date play on any day and count anything: all time still holds at most
// kMostTrendWeeks weeks, Monday first and ending this week, and no count wraps. Guards against
// a trend as long as the days between a hostile date and today, and against sums, days or times
// outside the span counting anywhere.
TEST(TallyBook, theTrendHoldsItsWeeksAndDaysWhateverTheRecordSays) {
    constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
    const SumKey sum{kAdd, 7, 6, 13};
    TallyBook everything(ReportSpan::Everything, kToday);
    everything.addDay(kSmallest, 1, 0);
    everything.addSumOnDay(sum, kToday, kLargest, kLargest - 1);
    everything.addSumOnDay(sum, kToday, kLargest, 0);
    everything.addSumOnDay(sum, kLargest, 5, 5);
    everything.addAnswerTimes(kToday, kSmallest, kLargest);
    everything.addAnswerTimes(kToday, kLargest, kLargest);
    everything.addAnswerTimes(kToday, 1'000, -3);
    everything.addAnswerTimes(kLargest, 1'000, 9);
    const std::vector<TrendPoint> weeks = everything.tallies().trend;
    ASSERT_EQ(weeks.size(), static_cast<std::size_t>(kMostTrendWeeks));
    EXPECT_EQ(weeks.front().firstDay, kToday - 4 - (kMostTrendWeeks - 1) * 7);
    EXPECT_EQ(weeks.back(), (TrendPoint{kToday - 4, {kLargest, kLargest}, {}, 50, kLargest}));

    for (const std::int64_t today : {kLargest, kSmallest + 100}) {
        TallyBook far(ReportSpan::Everything, today);
        far.addDay(0, 1, 0);
        EXPECT_LE(far.tallies().trend.size(), static_cast<std::size_t>(kMostTrendWeeks)) << today;
    }

    TallyBook week(ReportSpan::SevenDays, kToday);
    week.addSumOnDay(sum, kToday - 7, 3, 3);
    week.addSumOnDay(sum, kToday + 1, 3, 3);
    week.addAnswerTimes(kToday - 7, 1'000, 1);
    week.addAnswerTimes(kToday + 1, 1'000, 1);
    const ProgressTallies seven = week.tallies();
    ASSERT_EQ(seven.trend.size(), 7u);
    EXPECT_EQ(seven.trend.front().firstDay, kToday - 6);
    for (const TrendPoint& day : seven.trend) {
        EXPECT_EQ(day, (TrendPoint{day.firstDay, {}, {}, std::nullopt, 0})) << day.firstDay;
    }
    EXPECT_TRUE(seven.mostMissed.empty());
}

}  // namespace
}  // namespace kutyapik
