#pragma once

// What a player's history must give, wherever it is kept: the record on disk (record_tests) and
// the double in memory (progress_tests) meet the same cases, so the double cannot drift.
//
// A setup type `Keeper` provides:
//   void keep(const CharacterRow&, std::int64_t endedAtMs);    kept in its record
//   std::unique_ptr<PracticeHistory> open(std::size_t rowsRead);  a history of that record
//   std::int64_t dayOf(std::int64_t utcMs) const;             the player's calendar day

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "practice_history.h"

namespace kutyapik::testing {

// The first snapshot of `history` read after its read number `after`; fails after ten seconds.
inline std::shared_ptr<const HistorySnapshot> snapshotAfter(const PracticeHistory& history,
                                                            std::uint64_t after) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto snapshot = history.latest();
    while (snapshot->read <= after && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        snapshot = history.latest();
    }
    EXPECT_GT(snapshot->read, after) << "no read came in";
    return snapshot;
}

inline CharacterRow answerRow(PlayMode mode, int number, int operand, Outcome outcome,
                              std::optional<int> ghostPassed, std::int64_t flightMs) {
    CharacterRow row;
    row.mode = mode;
    row.number = number;
    row.operand = operand;
    row.answer = mode == PlayMode::Addition ? number + operand : number - operand;
    row.outcome = outcome;
    row.ghostPassed = ghostPassed;
    row.steered = outcome != Outcome::NeverSteered;
    row.flightMs = flightMs;
    return row;
}

template <typename Keeper>
class PracticeHistoryContract : public ::testing::Test {
protected:
    static constexpr std::int64_t kNoonMs = 1'781'265'600'000;  // 2026-06-12 12:00 UTC
    static constexpr std::int64_t kDayMs = 86'400'000;

    std::shared_ptr<const HistorySnapshot> read(std::size_t rowsRead = kHistoryRowsRead) {
        history_ = keeper_.open(rowsRead);
        return snapshotAfter(*history_, 0);
    }
    std::vector<int> numbersOf(const HistorySnapshot& snapshot) {
        std::vector<int> numbers;
        for (const AnsweredSum& answer : snapshot.answers) {
            numbers.push_back(answer.sum.number);
        }
        return numbers;
    }

    Keeper keeper_;
    std::unique_ptr<PracticeHistory> history_;
};

TYPED_TEST_SUITE_P(PracticeHistoryContract);

TYPED_TEST_P(PracticeHistoryContract, aRecordWithNothingKeptIsAnEmptyHistory) {
    const auto snapshot = this->read();
    EXPECT_TRUE(snapshot->answers.empty());
    EXPECT_FALSE(snapshot->earlierLeftOut);
    EXPECT_EQ(snapshot->problem, "");
}

// Only sums the child saw end are answers; a character dropped untouched names no answer.
TYPED_TEST_P(PracticeHistoryContract, givesEveryAnswerOldestFirstWithItsOutcomeDayAndFlight) {
    const std::int64_t yesterday = this->kNoonMs - this->kDayMs;
    const std::int64_t today = this->kNoonMs;
    CharacterRow hidden = answerRow(PlayMode::Addition, 3, 1, Outcome::NeverSteered, 0, 900);
    hidden.seen = false;
    CharacterRow noSum = answerRow(PlayMode::Subtraction, 5, 7, Outcome::Missed, 0, 700);
    noSum.answer = 0;
    this->keeper_.keep(answerRow(PlayMode::Addition, 7, 6, Outcome::Missed, 12, 4'100), yesterday);
    this->keeper_.keep(answerRow(PlayMode::Addition, 4, 1, Outcome::Replaced, std::nullopt, 300),
                       yesterday + 5);
    this->keeper_.keep(hidden, yesterday + 9);
    this->keeper_.keep(answerRow(PlayMode::Subtraction, 13, 6, Outcome::Saved, 7, 2'500), today);
    this->keeper_.keep(noSum, today + 1);
    this->keeper_.keep(answerRow(PlayMode::Addition, 2, 1, Outcome::NeverSteered, 0, 6'000),
                       today + 2);

    const auto snapshot = this->read();
    EXPECT_EQ(snapshot->problem, "");
    const std::int64_t day = this->keeper_.dayOf(today);
    const std::vector<AnsweredSum> expected = {
        {{PlayMode::Addition, 7, 6, 13},
         Outcome::Missed,
         12,
         this->keeper_.dayOf(yesterday),
         yesterday,
         4'100},
        {{PlayMode::Subtraction, 13, 6, 7}, Outcome::Saved, std::nullopt, day, today, 2'500},
        {{PlayMode::Addition, 2, 1, 3}, Outcome::NeverSteered, std::nullopt, day, today + 2, 6'000},
    };
    EXPECT_EQ(snapshot->answers, expected);
    EXPECT_FALSE(snapshot->earlierLeftOut);
}

// However long the record, a read takes its latest rows alone, and says that it left some.
TYPED_TEST_P(PracticeHistoryContract, readsTheLatestRowsAloneAndSaysItLeftSome) {
    for (int number = 1; number <= 5; ++number) {
        this->keeper_.keep(
            answerRow(PlayMode::Addition, number, 1, Outcome::Saved, number + 1, 1'000),
            this->kNoonMs + number);
    }
    const auto latest = this->read(3);
    EXPECT_EQ(this->numbersOf(*latest), (std::vector{3, 4, 5}));
    EXPECT_TRUE(latest->earlierLeftOut);
    const auto all = this->read(5);
    EXPECT_EQ(this->numbersOf(*all), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_FALSE(all->earlierLeftOut);
}

// A snapshot once given never changes; a refresh brings what was kept since in a new one.
TYPED_TEST_P(PracticeHistoryContract, aRefreshBringsWhatWasKeptSinceInANewSnapshot) {
    this->keeper_.keep(answerRow(PlayMode::Addition, 1, 1, Outcome::Saved, 2, 1'000),
                       this->kNoonMs);
    const auto first = this->read();
    this->keeper_.keep(answerRow(PlayMode::Addition, 2, 1, Outcome::Saved, 3, 1'000),
                       this->kNoonMs + 1);
    this->history_->refresh();
    const auto second = snapshotAfter(*this->history_, first->read);
    EXPECT_EQ(this->numbersOf(*first), (std::vector{1}));
    EXPECT_EQ(this->numbersOf(*second), (std::vector{1, 2}));
}

REGISTER_TYPED_TEST_SUITE_P(PracticeHistoryContract, aRecordWithNothingKeptIsAnEmptyHistory,
                            givesEveryAnswerOldestFirstWithItsOutcomeDayAndFlight,
                            readsTheLatestRowsAloneAndSaysItLeftSome,
                            aRefreshBringsWhatWasKeptSinceInANewSnapshot);

}  // namespace kutyapik::testing
