/*
 * Replays a child's answers into two tables, one entry a fact and one a family, from which levels,
 * states and due days are read. An answer updates both; a fact with no answer of its own has
 * nothing stored and is judged by its family at the moment of asking. The result depends on the
 * order of the answers, so they must be added as they were given.
 */
#include "fact_book.h"

#include <algorithm>

#include "practice_history.h"

namespace kutyapik {
namespace {

constexpr int kFamilyLevel = 2;

}  // namespace

void FactBook::answer(const Fact& fact, bool right, std::int64_t day) {
    const auto index = indexOf(fact);
    if (!index || day > kFarthestDay || day < -kFarthestDay) {
        return;
    }
    Progress& progress = facts_[*index];
    const FactFamily familyName = familyOfIndex(*index);
    FamilyProgress& family = families_[static_cast<std::size_t>(familyName)];
    // A fact the family vouched for starts from where the family put it.
    if (!progress.answered && familyKnown(familyName)) {
        // Done before the family's counts change, since this very answer may end its being known.
        // With the family known since day 10 the fact is due on day 13: right on day 11 it stays
        // on level 2, right on day 13 it reaches level 3.
        progress.level = kFamilyLevel;
        progress.dueDay = family.knownSinceDay + kReviewAfterDays[kFamilyLevel];
    }

    const bool knownBefore = familyKnown(familyName);
    ++family.answers;
    family.right += right ? 1 : 0;
    // Reads the flag before it is set below, so a fact answered again is not counted twice.
    family.factsAnswered += progress.answered ? 0 : 1;
    progress.answered = true;
    // The facts it vouches for come up for review counted from the day it first did, not from
    // its latest answer: a family answered every day would otherwise keep them from ever coming.
    if (!knownBefore && familyKnown(familyName)) {
        family.knownSinceDay = day;
    }

    if (!right) {
        // The old due day may stay: it is not read at level 0, and the next right answer replaces
        // it.
        progress.level = 0;
        progress.missedDay = day;
        return;
    }
    // Tested before level 0, which also holds right after a miss. Missed and then right on day 20
    // gives level 1, due on day 21; right again on day 21 gives level 2, due on day 24.
    if (progress.missedDay == day) {
        progress.level = 1;
    } else if (progress.level == 0) {
        progress.level = kFamilyLevel;
    } else if (day >= progress.dueDay) {
        progress.level = std::min(progress.level + 1, kHighestLevel);
    } else {
        progress.level = std::max(progress.level, kFamilyLevel);
    }
    progress.dueDay = day + kReviewAfterDays[static_cast<std::size_t>(progress.level)];
}

FactState FactBook::stateOf(const Fact& fact, std::int64_t today) const {
    const auto index = indexOf(fact);
    return index ? stateAt(*index, today) : FactState::New;
}

FactState FactBook::stateAt(std::size_t index, std::int64_t today) const {
    const Progress& progress = facts_[index];
    // A learning fact has no due day either, so it must be told apart from a new one first.
    if (progress.answered && progress.level == 0) {
        return FactState::Learning;
    }
    const auto due = dueDayAt(index);
    if (!due) {
        return FactState::New;
    }
    return today >= *due ? FactState::Due : FactState::Known;
}

int FactBook::levelOf(const Fact& fact) const {
    const auto index = indexOf(fact);
    if (!index) {
        return 0;
    }
    const Progress& progress = facts_[*index];
    if (progress.answered) {
        return progress.level;
    }
    return familyKnown(familyOfIndex(*index)) ? kFamilyLevel : 0;
}

std::optional<std::int64_t> FactBook::dueDayOf(const Fact& fact) const {
    const auto index = indexOf(fact);
    return index ? dueDayAt(*index) : std::nullopt;
}

std::optional<std::int64_t> FactBook::dueDayAt(std::size_t index) const {
    const Progress& progress = facts_[index];
    if (progress.answered) {
        return progress.level > 0 ? std::optional(progress.dueDay) : std::nullopt;
    }
    const FactFamily family = familyOfIndex(index);
    // Worked out afresh on each call: if later misses end the family's being known, its unanswered
    // facts are new again, while answered ones keep their own level.
    if (familyKnown(family)) {
        return families_[static_cast<std::size_t>(family)].knownSinceDay +
               kReviewAfterDays[kFamilyLevel];
    }
    return std::nullopt;
}

bool FactBook::answered(const Fact& fact) const {
    const auto index = indexOf(fact);
    return index && answeredAt(*index);
}

int FactBook::answersIn(FactFamily family) const {
    return families_[static_cast<std::size_t>(family)].answers;
}

bool FactBook::familyKnown(FactFamily family) const {
    const FamilyProgress& progress = families_[static_cast<std::size_t>(family)];
    // Three quarters without fractions: 3 right of 4 passes (12 >= 12), 2 of 3 does not (8 < 9).
    // Requiring two different facts also keeps out a family with no answers, for which 0 >= 0
    // would hold.
    return progress.factsAnswered >= 2 && progress.right * 4 >= progress.answers * 3;
}

void addAnswer(FactBook& book, const AnsweredSum& answer) {
    if (answer.outcome != Outcome::Saved && answer.outcome != Outcome::Missed) {
        return;
    }
    book.answer(Fact{answer.sum.mode, answer.sum.number, answer.sum.operand},
                answer.outcome == Outcome::Saved, answer.day);
}

FactBook factBookOf(const std::vector<AnsweredSum>& answers) {
    FactBook book;
    for (const AnsweredSum& answer : answers) {
        addAnswer(book, answer);
    }
    return book;
}

}  // namespace kutyapik
