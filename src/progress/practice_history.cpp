/*
 * Turns rows of the record into answered sums and gathers them, as they are added, into a snapshot
 * that finish() hands over, leaving the builder empty.
 */
#include "practice_history.h"

#include <utility>

namespace kutyapik {

std::optional<AnsweredSum> answeredSumOf(const CharacterRow& row, std::int64_t day,
                                         std::int64_t endedAtMs) {
    if (!endedOnItsSum(row)) {
        return std::nullopt;
    }
    // Only a missed sum keeps its ghost; for the other outcomes it is dropped even when the row
    // has one.
    return AnsweredSum{SumKey{row.mode, row.number, row.operand, row.answer},
                       row.outcome,
                       row.outcome == Outcome::Missed ? row.ghostPassed : std::nullopt,
                       day,
                       endedAtMs,
                       row.flightMs};
}

void HistoryBuilder::add(const CharacterRow& row, std::int64_t day, std::int64_t endedAtMs) {
    if (auto answer = answeredSumOf(row, day, endedAtMs)) {
        addAnswer(snapshot_.facts, *answer);
        snapshot_.answers.push_back(*answer);
    }
}

void HistoryBuilder::fail(std::string problem) {
    // Drops the answers added so far and the left-out mark, keeping only the problem.
    snapshot_ = HistorySnapshot{};
    snapshot_.problem = std::move(problem);
}

HistorySnapshot HistoryBuilder::finish() {
    HistorySnapshot snapshot = std::move(snapshot_);
    snapshot_ = HistorySnapshot{};
    return snapshot;
}

}  // namespace kutyapik
