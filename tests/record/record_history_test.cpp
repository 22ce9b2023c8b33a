// The player's history read from the record on disk meets the contract its double in memory
// meets (practice_history_contract.h); a record that cannot be read says why.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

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

}  // namespace
}  // namespace kutyapik
