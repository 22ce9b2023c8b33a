// The report's numbers added up from rows (the cases the record on disk meets too), and what a
// record holding impossible counts cannot make of them.

#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
}  // namespace kutyapik
