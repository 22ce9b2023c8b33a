#include "fact_book.h"

#include <algorithm>

#include "practice_history.h"

namespace kutyapik {
namespace {

constexpr int kFamilyLevel = 2;

std::size_t familyIndex(const Fact& fact) {
    return static_cast<std::size_t>(familyOf(fact));
}

}  // namespace

void FactBook::answer(const Fact& fact, bool right, std::int64_t day) {
    const auto index = indexOf(fact);
    if (!index) {
        return;
    }
    Progress& progress = facts_[*index];
    FamilyProgress& family = families_[familyIndex(fact)];
    // A fact the family vouched for starts from where the family put it.
    if (!progress.answered && familyKnown(familyOf(fact))) {
        progress.level = kFamilyLevel;
        progress.dueDay = family.lastDay + kReviewAfterDays[kFamilyLevel];
    }

    family.lastDay = family.answers == 0 ? day : std::max(family.lastDay, day);
    ++family.answers;
    family.right += right ? 1 : 0;
    family.factsAnswered += progress.answered ? 0 : 1;
    progress.answered = true;

    if (!right) {
        progress.level = 0;
        progress.missedDay = day;
        return;
    }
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
    if (!index) {
        return FactState::New;
    }
    const Progress& progress = facts_[*index];
    if (progress.answered && progress.level == 0) {
        return FactState::Learning;
    }
    const auto due = dueDayOf(fact);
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
    return familyKnown(familyOf(fact)) ? kFamilyLevel : 0;
}

std::optional<std::int64_t> FactBook::dueDayOf(const Fact& fact) const {
    const auto index = indexOf(fact);
    if (!index) {
        return std::nullopt;
    }
    const Progress& progress = facts_[*index];
    if (progress.answered) {
        return progress.level > 0 ? std::optional(progress.dueDay) : std::nullopt;
    }
    if (familyKnown(familyOf(fact))) {
        return families_[familyIndex(fact)].lastDay + kReviewAfterDays[kFamilyLevel];
    }
    return std::nullopt;
}

bool FactBook::answered(const Fact& fact) const {
    const auto index = indexOf(fact);
    return index && facts_[*index].answered;
}

int FactBook::answersIn(FactFamily family) const {
    return families_[static_cast<std::size_t>(family)].answers;
}

bool FactBook::familyKnown(FactFamily family) const {
    const FamilyProgress& progress = families_[static_cast<std::size_t>(family)];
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
