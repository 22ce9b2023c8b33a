// The player's history read from the record on disk meets the contract its double in memory
// meets (practice_history_contract.h); a record that cannot be read says why.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "practice_history_contract.h"
#include "record_history.h"
#include "record_store.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

class HistoryOnDisk {
public:
    void keep(const CharacterRow& row, std::int64_t endedAtMs) {
        if (!store_) {
            store_.emplace(path_);
            ASSERT_FALSE(store_->open(RecordStore::Access::ReadWrite));
        }
        ASSERT_FALSE(store_->add(row, endedAtMs));
    }
    std::unique_ptr<PracticeHistory> open(std::size_t rowsRead) {
        return recordHistory(path_, kFirstProfile, rowsRead);
    }
    std::int64_t dayOf(std::int64_t utcMs) const { return localDayOf(utcMs); }

    testing::TempFolder folder_;
    QString path_ = QString::fromStdString((folder_.path() / "kutyapik.sqlite").string());
    std::optional<RecordStore> store_;
};

}  // namespace

namespace testing {
INSTANTIATE_TYPED_TEST_SUITE_P(OnDisk, PracticeHistoryContract, HistoryOnDisk);
}  // namespace testing

namespace {

TEST(RecordHistory, aRecordThatCannotBeReadSaysWhyAndGivesNoAnswers) {
    HistoryOnDisk disk;
    disk.folder_.write("kutyapik.sqlite", std::string(4096, 'x'));
    const auto history = disk.open(kHistoryRowsRead);
    const auto snapshot = testing::snapshotAfter(*history, 0);
    EXPECT_TRUE(snapshot->answers.empty());
    EXPECT_NE(snapshot->problem.find("not a database"), std::string::npos) << snapshot->problem;
}

// A child's history holds that child's answers alone, its latest ones however much the others
// played since; every child's history holds them all.
TEST(RecordHistory, aChildsHistoryHoldsOnlyItsOwnAnswers) {
    HistoryOnDisk disk;
    RecordStore store(disk.path_);
    ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
    constexpr std::int64_t kStart = 1'781'265'600'000;
    // Child 1 plays numbers 0..4, then child 2 plays 5..29, then child 1 again 30..31.
    std::vector<AnsweredSum> firstChild;
    std::vector<AnsweredSum> everyChild;
    for (int n = 0; n < 32; ++n) {
        const std::int64_t profile = n < 5 || n >= 30 ? 1 : 2;
        CharacterRow row;
        row.number = n % 20;
        row.operand = 1;
        row.answer = row.number + 1;
        const std::int64_t endedAt = kStart + n * 1000;
        ASSERT_FALSE(store.add(row, endedAt, profile));
        const auto answer = answeredSumOf(row, localDayOf(endedAt), endedAt);
        ASSERT_TRUE(answer);
        everyChild.push_back(*answer);
        if (profile == 1) {
            firstChild.push_back(*answer);
        }
    }
    const HistorySnapshot first = readPracticeHistory(disk.path_, 100, 1000, 1);
    EXPECT_TRUE(first.problem.empty()) << first.problem;
    EXPECT_EQ(first.answers, firstChild);
    EXPECT_FALSE(first.earlierLeftOut);
    const HistorySnapshot latestThree = readPracticeHistory(disk.path_, 3, 1000, 1);
    EXPECT_EQ(latestThree.answers,
              std::vector<AnsweredSum>(firstChild.end() - 3, firstChild.end()));
    EXPECT_TRUE(latestThree.earlierLeftOut);
    EXPECT_EQ(readPracticeHistory(disk.path_, 100, 1000, kEveryProfile).answers, everyChild);
    EXPECT_TRUE(readPracticeHistory(disk.path_, 100, 1000, 3).answers.empty());
    // The history the game holds reads the child it was made for.
    const auto second = recordHistory(disk.path_, 2);
    EXPECT_EQ(testing::snapshotAfter(*second, 0)->answers.size(), 25u);
}

}  // namespace
}  // namespace kutyapik
