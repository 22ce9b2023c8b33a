// The report's numbers from a small record: which rows count where, the worst sums first, the
// child's most frequent wrong answer, and the spans of days.

#include <gtest/gtest.h>

#include <filesystem>

#include "progress_report.h"
#include "record_store.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::TempFolder;

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNoon = 1'781'265'600'000;  // 2026-06-12 12:00 UTC: "today"

struct Played {
    PlayMode mode;
    int number;
    int operand;
    int answer;
    Outcome outcome;
    std::optional<int> ghostPassed = std::nullopt;
    int times = 1;
    int daysAgo = 0;
    bool seen = true;
};

constexpr PlayMode kAdd = PlayMode::Addition;
constexpr PlayMode kSub = PlayMode::Subtraction;

class ProgressReportTest : public ::testing::Test {
protected:
    void keep(const std::vector<Played>& played) {
        RecordStore store(path_);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const Played& p : played) {
            for (int n = 0; n < p.times; ++n) {
                CharacterRow row;
                row.mode = p.mode;
                row.number = p.number;
                row.operand = p.operand;
                row.answer = p.answer;
                row.outcome = p.outcome;
                row.ghostPassed = p.ghostPassed;
                row.steered = p.outcome == Outcome::Missed;
                row.seen = p.seen;
                ASSERT_FALSE(store.add(row, kNoon - p.daysAgo * kDayMs));
            }
        }
    }
    ProgressReport read(ReportSpan span) const {
        return readProgressReport(path_, span, localDayOf(kNoon));
    }

    TempFolder folder_;
    QString path_ = QString::fromStdString((folder_.path() / "kutyapik.sqlite").string());
};

SumTally sum(PlayMode mode, int number, int operand, int answer, int played, int missed,
             std::optional<int> putOn = std::nullopt) {
    return SumTally{mode, number, operand, answer, played, missed, putOn};
}

const std::vector<Played> kSmallRecord = {
    {kAdd, 7, 6, 13, Outcome::Missed, 12, 2},
    {kAdd, 7, 6, 13, Outcome::Missed, 11},
    {kAdd, 7, 6, 13, Outcome::NeverSteered, 0},  // where it was dropped: not the child's answer
    {kAdd, 7, 6, 13, Outcome::Saved},
    {kAdd, 2, 1, 3, Outcome::Saved, std::nullopt, 2},
    {kSub, 13, 6, 7, Outcome::Missed, 8},
    {kSub, 13, 6, 7, Outcome::Saved},
    {kAdd, 4, 1, 5, Outcome::Replaced},                      // never ended: counts nowhere
    {kAdd, 3, 1, 4, Outcome::NeverSteered, 0, 1, 0, false},  // fell hidden: only the day
    {kSub, 5, 7, 0, Outcome::Missed, 0},                     // no sum: only the day
    {kAdd, 9, 9, 18, Outcome::Missed, 17, 1, 3},             // three days ago
    {kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, 40},    // forty days ago
};

TEST_F(ProgressReportTest, todayCountsEverySaveAndLossAndTheSumsTheChildSaw) {
    keep(kSmallRecord);
    const ProgressReport report = read(ReportSpan::Today);
    ASSERT_TRUE(report.problem.isEmpty()) << report.problem.toStdString();
    ASSERT_EQ(report.days.size(), 1u);
    EXPECT_EQ(report.days[0].day, localDayOf(kNoon));
    EXPECT_EQ(report.days[0].saved, 4);
    EXPECT_EQ(report.days[0].lost, 7);
    EXPECT_EQ(report.mostMissed,
              (std::vector{sum(kAdd, 7, 6, 13, 5, 4, 12), sum(kSub, 13, 6, 7, 2, 1, 8)}));
    EXPECT_EQ(report.neverMissed, (std::vector{sum(kAdd, 2, 1, 3, 2, 0)}));
    EXPECT_EQ(report.operands,
              (std::vector<OperandTally>{{kAdd, 1, 2, 2}, {kAdd, 6, 5, 1}, {kSub, 6, 2, 1}}));
    EXPECT_FALSE(report.empty());
}

// Of sums missed equally often, the one missed the larger share of times comes first.
TEST_F(ProgressReportTest, sevenDaysTakeInTheDaysBeforeAndOrderEqualMissesByShare) {
    keep(kSmallRecord);
    const ProgressReport report = read(ReportSpan::SevenDays);
    ASSERT_EQ(report.days.size(), 2u);
    EXPECT_EQ(report.days[0].day, localDayOf(kNoon) - 3);
    EXPECT_EQ(report.days[0].lost, 1);
    EXPECT_EQ(report.mostMissed,
              (std::vector{sum(kAdd, 7, 6, 13, 5, 4, 12), sum(kAdd, 9, 9, 18, 1, 1, 17),
                           sum(kSub, 13, 6, 7, 2, 1, 8)}));
}

TEST_F(ProgressReportTest, everythingGoesBackToTheFirstDay) {
    keep(kSmallRecord);
    const ProgressReport report = read(ReportSpan::Everything);
    ASSERT_EQ(report.days.size(), 3u);
    EXPECT_EQ(report.days[0].day, localDayOf(kNoon) - 40);
    EXPECT_EQ(report.days[0].saved, 1);
    EXPECT_EQ(report.neverMissed,
              (std::vector{sum(kAdd, 1, 1, 2, 1, 0), sum(kAdd, 2, 1, 3, 2, 0)}));
    const ProgressReport thirty = read(ReportSpan::ThirtyDays);
    EXPECT_EQ(thirty.days.size(), 2u);
}

TEST_F(ProgressReportTest, onlyTheTenWorstSumsAreShown) {
    std::vector<Played> played;
    for (int number = 0; number < 12; ++number) {
        played.push_back({kAdd, number, 1, number + 1, Outcome::Missed, 0, 1 + number % 3});
    }
    keep(played);
    const ProgressReport report = read(ReportSpan::Today);
    ASSERT_EQ(report.mostMissed.size(), static_cast<std::size_t>(kMostMissedShown));
    EXPECT_EQ(report.mostMissed.front().missed, 3);
    EXPECT_EQ(report.mostMissed.back().missed, 1);
}

// No file yet and a file with no rows are both an empty record; a broken file is a problem.
TEST_F(ProgressReportTest, anEmptyRecordIsEmptyAndABrokenOneSaysWhy) {
    EXPECT_TRUE(read(ReportSpan::Everything).empty());
    EXPECT_TRUE(read(ReportSpan::Everything).nothingEverPlayed);
    keep({});
    EXPECT_TRUE(read(ReportSpan::Everything).empty());
    EXPECT_TRUE(read(ReportSpan::Today).nothingEverPlayed);
    keep({{kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, 10}});
    EXPECT_TRUE(read(ReportSpan::Today).empty());
    EXPECT_FALSE(read(ReportSpan::Today).nothingEverPlayed);

    folder_.write("kutyapik.sqlite", std::string(4096, 'x'));
    std::filesystem::remove(folder_.path() / "kutyapik.sqlite-wal");
    std::filesystem::remove(folder_.path() / "kutyapik.sqlite-shm");
    const ProgressReport broken = read(ReportSpan::Everything);
    EXPECT_FALSE(broken.empty());
    EXPECT_NE(broken.problem.toStdString().find("not a database"), std::string::npos)
        << broken.problem.toStdString();
}

}  // namespace
}  // namespace kutyapik
