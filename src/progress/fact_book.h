#pragma once

// What one child knows of each fact, worked out from that child's answers alone (the record of
// play is the one place it is kept): a fact is new until answered, learning after a miss, known
// for a growing interval after each right answer, then due for review.
//
// Levels and intervals: a right answer puts a fact on a level from 1 to 5, reviewed 1, 3, 7, 14
// and 28 days after that answer. A miss puts it back to learning (level 0).
// - Right the same day it was missed: level 1 (due tomorrow).
// - Right while new or learning, not missed that day: level 2.
// - Right when due (on or after its due day): one level up.
// - Right before it was due: its level holds (at least 2), its due day moves on from today.
// So a fact answered right today is never due tomorrow unless it was missed today.
//
// A fact never answered whose family the child has shown command of (at least two facts of it
// answered, and at least three of every four answers right) counts as known from the day the
// family came to be shown so, on level 2: the placement sets the starting states this way, and
// those facts come up for review three days after it.
//
// An answer dated on a day no calendar of play reaches (a record anyone could have written) is
// passed over, so that no review day overflows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "arithmetic_facts.h"
#include "record_of_play.h"

namespace kutyapik {

struct AnsweredSum;

enum class FactState : std::uint8_t { New, Learning, Due, Known };

inline constexpr int kHighestLevel = 5;
// Days from a right answer to the review, by level (index 0 unused).
inline constexpr std::array<int, kHighestLevel + 1> kReviewAfterDays = {0, 1, 3, 7, 14, 28};
// Days since 1970 an answer may be dated, either way: some 27,000 years.
inline constexpr std::int64_t kFarthestDay = 10'000'000;

class FactBook {
public:
    // One answer, in the order they were given. `right` is a save; a miss after steering is
    // wrong. A character never steered is no answer and must not be passed.
    void answer(const Fact& fact, bool right, std::int64_t day);

    FactState stateOf(const Fact& fact, std::int64_t today) const;
    // 0 for a fact new or learning; that of the family for one known by its family.
    int levelOf(const Fact& fact) const;
    // The day it is due for review; nothing while new or learning.
    std::optional<std::int64_t> dueDayOf(const Fact& fact) const;
    bool answered(const Fact& fact) const;
    // How many answers the child gave to facts of `family`.
    int answersIn(FactFamily family) const;

    // The same of everyFact()[index] (index below kFactCount), for a pass over every fact.
    FactState stateAt(std::size_t index, std::int64_t today) const;
    std::optional<std::int64_t> dueDayAt(std::size_t index) const;
    bool answeredAt(std::size_t index) const { return facts_[index].answered; }

    friend bool operator==(const FactBook&, const FactBook&) = default;

private:
    struct Progress {
        int level = 0;
        bool answered = false;
        std::int64_t dueDay = 0;
        std::int64_t missedDay = -1;
        friend bool operator==(const Progress&, const Progress&) = default;
    };
    struct FamilyProgress {
        int answers = 0;
        int right = 0;
        int factsAnswered = 0;
        std::int64_t knownSinceDay = 0;  // the day it last came to be shown known
        friend bool operator==(const FamilyProgress&, const FamilyProgress&) = default;
    };
    bool familyKnown(FactFamily family) const;

    std::array<Progress, kFactCount> facts_{};
    std::array<FamilyProgress, kFamilyCount> families_{};
};

// Adds one of a child's answers to the book; one never steered is passed over, and so is a sum
// no mode poses.
void addAnswer(FactBook& book, const AnsweredSum& answer);
// The book of a child's answers, oldest first, each added as addAnswer() does.
FactBook factBookOf(const std::vector<AnsweredSum>& answers);

}  // namespace kutyapik
