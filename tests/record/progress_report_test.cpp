// The report's numbers from a small record on disk: the tally cases the learner's side meets from
// rows (report_tally_contract.h), here through the record's own tallies; and an empty or broken
// record.

#include <gtest/gtest.h>

#include <filesystem>

#include "progress_report.h"
#include "record_store.h"
#include "report_tally_contract.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::kAdd;
using testing::Played;
using testing::TempFolder;

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNoon = 1'781'265'600'000;  // 2026-06-12 12:00 UTC: "today"

class RecordOnDisk {
public:
    void keep(const std::vector<Played>& played) {
        RecordStore store(path_);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const Played& p : played) {
            for (int n = 0; n < p.times; ++n) {
                ASSERT_FALSE(store.add(testing::rowOf(p), kNoon - p.daysAgo * kDayMs));
            }
        }
    }
    ProgressReport read(ReportSpan span) const {
        ProgressReport report = readProgressReport(path_, span, today());
        EXPECT_TRUE(report.problem.isEmpty()) << report.problem.toStdString();
        return report;
    }
    std::int64_t today() const { return localDayOf(kNoon); }

    TempFolder folder_;
    QString path_ = QString::fromStdString((folder_.path() / "kutyapik.sqlite").string());
};

}  // namespace

namespace testing {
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
    EXPECT_TRUE(record_.read(ReportSpan::Everything).empty());
    EXPECT_TRUE(record_.read(ReportSpan::Everything).nothingEverPlayed);
    record_.keep({});
    EXPECT_TRUE(record_.read(ReportSpan::Everything).empty());
    EXPECT_TRUE(record_.read(ReportSpan::Today).nothingEverPlayed);
    record_.keep({{kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, 10}});
    EXPECT_TRUE(record_.read(ReportSpan::Today).empty());
    EXPECT_FALSE(record_.read(ReportSpan::Today).nothingEverPlayed);

    record_.folder_.write("kutyapik.sqlite", std::string(4096, 'x'));
    std::filesystem::remove(record_.folder_.path() / "kutyapik.sqlite-wal");
    std::filesystem::remove(record_.folder_.path() / "kutyapik.sqlite-shm");
    const ProgressReport broken =
        readProgressReport(record_.path_, ReportSpan::Everything, record_.today());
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
    for (const ReportSpan span : {ReportSpan::Today, ReportSpan::SevenDays, ReportSpan::ThirtyDays,
                                  ReportSpan::Everything}) {
        const ProgressReport report = record_.read(span);
        const DayTally total = totalOf(report.days);
        EXPECT_EQ(total.saved, 2) << static_cast<int>(span);
        EXPECT_EQ(total.lost, 0) << static_cast<int>(span);
        EXPECT_TRUE(report.mostMissed.empty()) << static_cast<int>(span);
        ASSERT_EQ(report.neverMissed.size(), 1u) << static_cast<int>(span);
        EXPECT_EQ(report.neverMissed[0].played, 2) << static_cast<int>(span);
        EXPECT_EQ(report.daysAfterToday, 2) << static_cast<int>(span);
    }
}

}  // namespace
}  // namespace kutyapik
