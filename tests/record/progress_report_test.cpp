// The report's numbers from a small record on disk: the tally cases the learner's side meets from
// rows (report_tally_contract.h), here through the record's own tallies; and an empty or broken
// record.

#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "progress_report.h"
#include "record_peek.h"
#include "record_store.h"
#include "report_tally_contract.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::kAdd;
using testing::Played;
using testing::TempFolder;

// Writes plays through a RecordStore and reads them back with readProgressReport, always against a
// fixed "today". RecordOnDisk does both for the shared tally contract and for the tests below it,
// which add empty and broken files, plays dated ahead and several children in one record. For the
// children, the expected numbers come from TallyBooks fed the same plays in memory, so the disk
// path and the in-memory path must agree.
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNoon = 1'781'265'600'000;  // 2026-06-12 12:00 UTC: "today"

// Each call opens the file anew and closes it before returning, so a report never runs beside a
// store left open by keep. The folder and path are public because some tests damage the file or
// read it directly.
class RecordOnDisk {
public:
    // An empty list still opens the store for writing, which leaves a record with no rows.
    void keep(const std::vector<Played>& played) {
        RecordStore store(path_);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const Played& p : played) {
            for (int n = 0; n < p.times; ++n) {
                // Whole days are taken off noon, so a negative daysAgo dates the play ahead: -3 is
                // three days after today.
                ASSERT_FALSE(store.add(testing::rowOf(p), kNoon - p.daysAgo * kDayMs));
            }
        }
    }
    // Treats any problem as a test failure. A test that expects one must call readProgressReport
    // itself.
    ProgressReport read(ReportSpan span) const {
        ProgressReport report = readProgressReport(path_, span, today());
        EXPECT_TRUE(report.problem.isEmpty()) << report.problem.toStdString();
        return report;
    }
    // Taken from kNoon rather than the clock, through the same local-day rule the tests rely on
    // for stored times.
    std::int64_t today() const { return localDayOf(kNoon); }

    TempFolder folder_;
    QString path_ = QString::fromStdString((folder_.path() / "kutyapik.sqlite").string());
};

}  // namespace

namespace testing {
// The instantiation has to stand in the namespace of the suite it names.
INSTANTIATE_TYPED_TEST_SUITE_P(ThroughTheRecordsTallies, ReportTallyContract, RecordOnDisk);
}  // namespace testing

namespace {

class ProgressReportTest : public ::testing::Test {
protected:
    RecordOnDisk record_;
};

TEST_F(ProgressReportTest, aSmallRecordIsNotEmpty) {
    record_.keep(testing::kSmallRecord);
    const ProgressReport report = record_.read(ReportSpan::Today);
    EXPECT_FALSE(report.empty());
    EXPECT_FALSE(report.nothingEverPlayed);
}

// No file yet and a file with no rows are both an empty record; a broken file is a problem.
TEST_F(ProgressReportTest, anEmptyRecordIsEmptyAndABrokenOneSaysWhy) {
    // Nothing has been written yet, so this reads a path with no file.
    EXPECT_TRUE(record_.read(ReportSpan::Everything).empty());
    EXPECT_TRUE(record_.read(ReportSpan::Everything).nothingEverPlayed);
    record_.keep({});
    EXPECT_TRUE(record_.read(ReportSpan::Everything).empty());
    EXPECT_TRUE(record_.read(ReportSpan::Today).nothingEverPlayed);
    // One play ten days ago: today's report is empty, yet nothingEverPlayed looks beyond the span
    // and turns false.
    record_.keep({{kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, 10}});
    EXPECT_TRUE(record_.read(ReportSpan::Today).empty());
    EXPECT_FALSE(record_.read(ReportSpan::Today).nothingEverPlayed);

    record_.folder_.write("kutyapik.sqlite", std::string(4096, 'x'));
    // SQLite could otherwise take pages from a leftover log instead of the overwritten file.
    // Removing a file that is not there is no error.
    std::filesystem::remove(record_.folder_.path() / "kutyapik.sqlite-wal");
    std::filesystem::remove(record_.folder_.path() / "kutyapik.sqlite-shm");
    const ProgressReport broken =
        readProgressReport(record_.path_, ReportSpan::Everything, record_.today());
    // A report with a problem does not count as empty, so it cannot pass for a child who has not
    // played.
    EXPECT_FALSE(broken.empty());
    EXPECT_NE(broken.problem.toStdString().find("not a database"), std::string::npos)
        << broken.problem.toStdString();
}

// A clock once set ahead, or a hostile file, dates play after today: it belongs to no span, and
// the report counts the days it leaves out.
TEST_F(ProgressReportTest, daysAfterTodayAreLeftOutOfEverySpanAndCounted) {
    record_.keep({{kAdd, 7, 6, 13, Outcome::Saved, std::nullopt, 2, 0},
                  {kAdd, 7, 6, 13, Outcome::Missed, 12, 5, -3},
                  {kAdd, 8, 6, 14, Outcome::Missed, 12, 1, -400}});
    // Today lies in all four spans, so the same numbers are expected from each.
    for (const ReportSpan span : {ReportSpan::Today, ReportSpan::SevenDays, ReportSpan::ThirtyDays,
                                  ReportSpan::Everything}) {
        const ProgressReport report = record_.read(span);
        const DayTally total = totalOf(report.days);
        EXPECT_EQ(total.saved, 2) << static_cast<int>(span);
        EXPECT_EQ(total.lost, 0) << static_cast<int>(span);
        EXPECT_TRUE(report.mostMissed.empty()) << static_cast<int>(span);
        // The sum 7 and 6 was missed five times, but only on a later day, so within the span it
        // still counts as never missed.
        ASSERT_EQ(report.neverMissed.size(), 1u) << static_cast<int>(span);
        EXPECT_EQ(report.neverMissed[0].played, 2) << static_cast<int>(span);
        // Days are counted, not plays: six plays after today fall on two days.
        EXPECT_EQ(report.daysAfterToday, 2) << static_cast<int>(span);
    }
}

// Each child's report counts that child's play alone, every child's report the sum of all;
// a child who never played has an empty report beside children who did.
TEST_F(ProgressReportTest, eachChildsReportCountsOnlyItsOwnRowsAndEveryChildsTheSum) {
    // Children 2 and 5 share the sum 7 and 6 with opposite results, 4 saved and 6 missed, so rows
    // leaking from one to the other would change a report. Only child 2 has a play dated ahead. Id
    // 3 is left unused for the last check.
    const std::vector<std::pair<std::int64_t, std::vector<Played>>> children = {
        {1, testing::kSmallRecord},
        {2,
         {{kAdd, 7, 6, 13, Outcome::Saved, std::nullopt, 4, 0},
          {kAdd, 9, 2, 11, Outcome::Missed, 10, 3, 1},
          {testing::kSub, 15, 8, 7, Outcome::Missed, 8, 2, 0},
          {kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, -3}}},
        {5, {{kAdd, 7, 6, 13, Outcome::Missed, 12, 6, 2}}},
    };
    const std::int64_t today = record_.today();
    // Filled child by child in the loop below, so it may be compared only after that loop ends.
    TallyBook everyChild(ReportSpan::Everything, today);
    {
        RecordStore store(record_.path_);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const auto& [profile, played] : children) {
            for (const Played& p : played) {
                for (int n = 0; n < p.times; ++n) {
                    ASSERT_FALSE(store.add(testing::rowOf(p), kNoon - p.daysAgo * kDayMs, profile));
                }
            }
        }
    }
    // Uses EXPECT throughout, so one wrong list does not hide the others, and prints the profile
    // to tell which child failed.
    const auto expectReportOf = [&](std::int64_t profile, const ProgressTallies& expected,
                                    std::int64_t daysAfterToday) {
        const ProgressReport report =
            readProgressReport(record_.path_, ReportSpan::Everything, today, profile);
        EXPECT_TRUE(report.problem.isEmpty()) << report.problem.toStdString();
        EXPECT_EQ(report.days, expected.days) << profile;
        EXPECT_EQ(report.mostMissed, expected.mostMissed) << profile;
        EXPECT_EQ(report.neverMissed, expected.neverMissed) << profile;
        EXPECT_EQ(report.operands, expected.operands) << profile;
        EXPECT_EQ(report.daysAfterToday, daysAfterToday) << profile;
        EXPECT_FALSE(report.nothingEverPlayed) << profile;
    };
    for (const auto& [profile, played] : children) {
        TallyBook child(ReportSpan::Everything, today);
        for (const Played& p : played) {
            for (int n = 0; n < p.times; ++n) {
                // The day is given directly here, while the store works it out from the time. Both
                // must come to the same day for the reports to match.
                child.add(testing::rowOf(p), today - p.daysAgo);
                everyChild.add(testing::rowOf(p), today - p.daysAgo);
            }
        }
        // Guards against comparing two empty reports, which would prove nothing.
        ASSERT_FALSE(child.tallies().days.empty());
        expectReportOf(profile, child.tallies(), profile == 2 ? 1 : 0);
    }
    // Child 2's single later day is also the only one in the whole record.
    expectReportOf(kEveryProfile, everyChild.tallies(), 1);
    // An id without rows is read without a problem and gives an empty report.
    const ProgressReport never =
        readProgressReport(record_.path_, ReportSpan::Everything, today, 3);
    EXPECT_TRUE(never.empty());
    EXPECT_TRUE(never.nothingEverPlayed);
}

// A record someone edited may hold any numbers in its tallies: the sums read as the numbers they
// hold, however far from 0, and an answer time beyond the tenths kept counts as the nearest end
// of them. Guards against a sum's numbers mixed up or cut short on their way out of the file, and
// against a time that overflows when it is made milliseconds.
TEST_F(ProgressReportTest, talliesSomeoneEditedReadAsTheNumbersTheyHold) {
    constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    record_.keep({});
    const std::int64_t today = record_.today();
    {
        testing::Peek peek(record_.path_);
        const auto insert = [&](const QString& table, const std::vector<std::int64_t>& values) {
            QStringList numbers;
            for (const std::int64_t value : values) {
                numbers << QString::number(value);
            }
            ASSERT_TRUE(peek.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                      .arg(table, numbers.join(QLatin1Char(',')))))
                << table.toStdString();
        };
        insert(QStringLiteral("day_tallies"), {1, today, 2, 3, -4});
        insert(QStringLiteral("sum_tallies"), {1, 1, -3, kMost, kLeast, today, 2, 1});
        insert(QStringLiteral("sum_tallies"), {1, 0, kLeast, -1, kMost, today, 1, 1});
        insert(QStringLiteral("answer_time_tallies"), {1, today, kSmallest, 1});
        insert(QStringLiteral("answer_time_tallies"), {1, today, kLargest, 2});
    }
    const ProgressReport report = record_.read(ReportSpan::Today);
    EXPECT_EQ(report.mostMissed,
              (std::vector{testing::sum(testing::kAdd, kLeast, -1, kMost, 1, 1),
                           testing::sum(testing::kSub, -3, kMost, kLeast, 2, 1)}));
    EXPECT_EQ(report.neverSteered, 0);
    ASSERT_EQ(report.trend.size(), 1u);
    EXPECT_EQ(report.trend[0],
              (TrendPoint{today, {1, 0}, {2, 1}, kLongestAnswerTenths * 100 + 50, 3}));
}

}  // namespace
}  // namespace kutyapik
