// The player's history: the double in memory meets the contract the record on disk meets, and a
// history read ahead hands out snapshots without waiting for a read under way.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "in_memory_history.h"
#include "practice_history_contract.h"
#include "read_ahead_history.h"

namespace kutyapik {
namespace {

class KeptInMemory {
public:
    void keep(const CharacterRow& row, std::int64_t endedAtMs) { record_.keep(row, endedAtMs); }
    std::unique_ptr<PracticeHistory> open(std::size_t rowsRead) {
        return std::make_unique<testing::InMemoryHistory>(record_, rowsRead);
    }
    std::int64_t dayOf(std::int64_t utcMs) const { return testing::InMemoryRecord::dayOf(utcMs); }

private:
    testing::InMemoryRecord record_;
};

// The read-ahead history over the double's reads: the thread and its hand-over under the
// contract too.
class ReadAheadInMemory {
public:
    void keep(const CharacterRow& row, std::int64_t endedAtMs) {
        const std::lock_guard lock(mutex_);
        record_.keep(row, endedAtMs);
    }
    std::unique_ptr<PracticeHistory> open(std::size_t rowsRead) {
        return std::make_unique<ReadAheadHistory>([this, rowsRead] {
            const std::lock_guard lock(mutex_);
            return record_.read(rowsRead);
        });
    }
    std::int64_t dayOf(std::int64_t utcMs) const { return testing::InMemoryRecord::dayOf(utcMs); }

private:
    std::mutex mutex_;
    testing::InMemoryRecord record_;
};

}  // namespace

namespace testing {
INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, PracticeHistoryContract, KeptInMemory);
INSTANTIATE_TYPED_TEST_SUITE_P(ReadAhead, PracticeHistoryContract, ReadAheadInMemory);
}  // namespace testing

namespace {

// A read that waits until the test lets it go, counting how often it ran.
class HeldRead {
public:
    HistorySnapshot operator()() {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_ > 0; });
        --released_;
        return HistorySnapshot{};
    }
    void waitForStart(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return started_ >= count; });
    }
    void release(int reads) {
        const std::lock_guard lock(mutex_);
        released_ += reads;
        changed_.notify_all();
    }
    int started() {
        const std::lock_guard lock(mutex_);
        return started_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    int released_ = 0;
};

// Guards the game's thread against waiting on the disk: while a read is held, latest() still
// answers, with the snapshot read before.
TEST(ReadAheadHistory, latestAnswersAtOnceWhileAReadIsHeld) {
    HeldRead held;
    ReadAheadHistory history([&held] { return held(); });
    held.waitForStart(1);
    EXPECT_EQ(history.latest()->read, 0u);
    held.release(1);
    EXPECT_EQ(testing::snapshotAfter(history, 0)->read, 1u);
}

// Asks made while a read runs come to one more read, not one each.
TEST(ReadAheadHistory, refreshesAskedDuringAReadComeToOneMore) {
    HeldRead held;
    ReadAheadHistory history([&held] { return held(); });
    held.waitForStart(1);
    history.refresh();
    history.refresh();
    history.refresh();
    held.release(1);
    held.waitForStart(2);
    held.release(1);
    EXPECT_EQ(testing::snapshotAfter(history, 1)->read, 2u);
    EXPECT_EQ(held.started(), 2);
}

// Destroying the history while no read is asked ends its thread at once.
TEST(ReadAheadHistory, endsItsThreadWhenDestroyedBetweenReads) {
    HeldRead held;
    held.release(1);
    {
        ReadAheadHistory history([&held] { return held(); });
        testing::snapshotAfter(history, 0);
    }
    EXPECT_EQ(held.started(), 1);
}

TEST(PracticeHistory, aRowIsAnAnswerOnlyWhenTheChildSawItEndOnItsSum) {
    CharacterRow row = testing::answerRow(PlayMode::Subtraction, 9, 4, Outcome::Missed, 3, 800);
    EXPECT_EQ(answeredSumOf(row, 5, 1'000),
              (AnsweredSum{{PlayMode::Subtraction, 9, 4, 5}, Outcome::Missed, 3, 5, 1'000, 800}));
    row.outcome = Outcome::Saved;
    row.ghostPassed = 5;
    EXPECT_EQ(answeredSumOf(row, 5, 1'000)->ghostPassed, std::nullopt);
    row.outcome = Outcome::Replaced;
    EXPECT_EQ(answeredSumOf(row, 5, 1'000), std::nullopt);
    row.outcome = Outcome::Saved;
    row.seen = false;
    EXPECT_EQ(answeredSumOf(row, 5, 1'000), std::nullopt);
    row.seen = true;
    row.answer = 0;
    EXPECT_EQ(answeredSumOf(row, 5, 1'000), std::nullopt);
}

}  // namespace
}  // namespace kutyapik
