// What a child knows of each fact, from that child's answers alone: the levels and review days a
// right answer or a miss leads to, a family shown known, and a book per child through the
// history.

#include <gtest/gtest.h>

#include <vector>

#include "fact_book.h"
#include "practice_history.h"
#include "practice_history_contract.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kToday = 20'000;

Fact add(int number, int addend) {
    return {PlayMode::Addition, number, addend};
}
Fact sub(int number, int subtrahend) {
    return {PlayMode::Subtraction, number, subtrahend};
}

struct Answer {
    bool right = true;
    std::int64_t day = 0;  // days before kToday
};

struct LevelCase {
    const char* what;
    std::vector<Answer> before;  // oldest first
    Answer last;                 // right, the last answer
    int level;
    std::int64_t dueInDays;  // from the last answer's day
    bool dueTomorrow;        // the fault this guards against is a fact due again too soon
};

// Guards against a fact right today coming back tomorrow (a level rule that starts or keeps
// a fact too low) and against a level that fails to climb when a fact is reviewed on time, or
// climbs when it was not due yet.
TEST(FactBook, factAnsweredRightTodayIsNotDueTomorrowUnlessMissed) {
    const std::vector<LevelCase> cases = {
        {"new, right", {}, {true, 0}, 2, 3, false},
        {"missed days ago, right", {{false, 4}}, {true, 0}, 2, 3, false},
        {"missed today, then right", {{true, 9}, {false, 0}}, {true, 0}, 1, 1, true},
        {"missed and right today, right again", {{false, 0}, {true, 0}}, {true, 0}, 1, 1, true},
        {"level 1, right the next day", {{false, 1}, {true, 1}}, {true, 0}, 2, 3, false},
        {"level 2, right when due", {{true, 3}}, {true, 0}, 3, 7, false},
        {"level 2, right long overdue", {{true, 30}}, {true, 0}, 3, 7, false},
        {"level 2, right a day early", {{true, 2}}, {true, 0}, 2, 3, false},
        {"level 3, right the same day", {{true, 10}, {true, 3}}, {true, 3}, 3, 7, false},
        {"level 4, right when due", {{true, 30}, {true, 27}, {true, 20}}, {true, 6}, 5, 28, false},
        {"level 5, right when due",
         {{true, 80}, {true, 77}, {true, 70}, {true, 56}},
         {true, 28},
         5,
         28,
         false},
        {"level 5, missed, right the next day",
         {{true, 80}, {true, 77}, {true, 70}, {true, 56}, {false, 1}},
         {true, 0},
         2,
         3,
         false},
    };
    const Fact fact = add(6, 3);
    for (const LevelCase& c : cases) {
        FactBook book;
        for (const Answer& answer : c.before) {
            book.answer(fact, answer.right, kToday - answer.day);
        }
        const std::int64_t day = kToday - c.last.day;
        book.answer(fact, c.last.right, day);
        EXPECT_EQ(book.levelOf(fact), c.level) << c.what;
        EXPECT_EQ(book.dueDayOf(fact), day + c.dueInDays) << c.what;
        EXPECT_EQ(book.stateOf(fact, day), FactState::Known) << c.what;
        EXPECT_EQ(book.stateOf(fact, day + 1) == FactState::Due, c.dueTomorrow) << c.what;
        EXPECT_EQ(book.stateOf(fact, day + c.dueInDays), FactState::Due) << c.what;
    }
}

// Guards against a miss that leaves a fact known (so it is not taught again) or resets the
// whole family with it.
TEST(FactBook, aMissPutsTheFactBackToLearningAlone) {
    FactBook book;
    book.answer(add(8, 5), true, kToday - 3);
    book.answer(add(7, 6), true, kToday - 3);
    book.answer(add(8, 5), false, kToday);
    EXPECT_EQ(book.stateOf(add(8, 5), kToday), FactState::Learning);
    EXPECT_EQ(book.levelOf(add(8, 5)), 0);
    EXPECT_FALSE(book.dueDayOf(add(8, 5)));
    EXPECT_EQ(book.stateOf(add(7, 6), kToday), FactState::Due);
    EXPECT_EQ(book.stateOf(add(9, 4), kToday), FactState::New);
    EXPECT_EQ(book.answersIn(FactFamily::AddCrossesTen), 3);
}

struct FamilyCase {
    const char* what;
    std::vector<std::pair<Fact, bool>> answers;  // in AddCrossesTen, all on kToday - 1
    bool familyKnown;
};

// Guards against a placement that cannot place (a family answered right leaving its other facts
// new) and one that places too eagerly (a family answered badly, or one fact answered twice,
// making facts known that the child has not shown).
TEST(FactBook, familyAnsweredRightMakesItsUnansweredFactsKnown) {
    const std::vector<FamilyCase> cases = {
        {"two facts right", {{add(8, 5), true}, {add(7, 6), true}}, true},
        {"three of four right",
         {{add(8, 5), true}, {add(7, 6), false}, {add(7, 6), true}, {add(9, 3), true}},
         true},
        {"one of two right", {{add(8, 5), true}, {add(7, 6), false}}, false},
        {"half of four right",
         {{add(8, 5), true}, {add(7, 6), false}, {add(7, 6), false}, {add(9, 3), true}},
         false},
        {"one fact right twice", {{add(8, 5), true}, {add(8, 5), true}}, false},
    };
    const Fact unanswered = add(9, 9 - 1);  // 9 + 8
    ASSERT_EQ(familyOf(unanswered), FactFamily::AddCrossesTen);
    for (const FamilyCase& c : cases) {
        FactBook book;
        for (const auto& [fact, right] : c.answers) {
            ASSERT_EQ(familyOf(fact), FactFamily::AddCrossesTen);
            book.answer(fact, right, kToday - 1);
        }
        EXPECT_EQ(book.levelOf(unanswered), c.familyKnown ? 2 : 0) << c.what;
        EXPECT_EQ(book.stateOf(unanswered, kToday),
                  c.familyKnown ? FactState::Known : FactState::New)
            << c.what;
        EXPECT_EQ(book.dueDayOf(unanswered),
                  c.familyKnown ? std::optional(kToday + 2) : std::nullopt)
            << c.what;
        EXPECT_FALSE(book.answered(unanswered)) << c.what;
        // Another family learns nothing from it.
        EXPECT_EQ(book.stateOf(add(3, 3), kToday), FactState::New) << c.what;
    }
    // A fact the family vouched for climbs from the family's level when reviewed on time.
    FactBook book;
    book.answer(add(8, 5), true, kToday - 3);
    book.answer(add(7, 6), true, kToday - 3);
    EXPECT_EQ(book.stateOf(unanswered, kToday), FactState::Due);
    book.answer(unanswered, true, kToday);
    EXPECT_EQ(book.levelOf(unanswered), 3);
}

CharacterRow rowOf(const Fact& fact, Outcome outcome) {
    return testing::answerRow(fact.mode, fact.number, fact.operand, outcome, std::nullopt, 15'000);
}

// Guards against a book built apart from its answers (the snapshot's and factBookOf's drifting),
// against a character never steered or a sum no mode poses changing a state, and against two
// children's books sharing anything: one child's misses must leave the other's book as it was.
TEST(FactBook, eachChildsBookComesFromThatChildsAnswersAlone) {
    const std::vector<std::pair<Fact, Outcome>> plays = {
        {add(8, 5), Outcome::Saved},  {sub(13, 6), Outcome::Saved},
        {add(7, 6), Outcome::Saved},  {sub(12, 5), Outcome::Saved},
        {add(3, 3), Outcome::Missed}, {sub(9, 1), Outcome::NeverSteered},
        {add(3, 3), Outcome::Saved},  {add(9, 9), Outcome::Replaced},
    };
    HistoryBuilder first;
    HistoryBuilder second;
    HistoryBuilder firstAlone;
    for (std::size_t day = 0; day < 3; ++day) {
        for (const auto& [fact, outcome] : plays) {
            const auto when = static_cast<std::int64_t>(day) + kToday;
            first.add(rowOf(fact, outcome), when, 0);
            firstAlone.add(rowOf(fact, outcome), when, 0);
            // The second child misses all the first one knows.
            second.add(rowOf(fact, Outcome::Missed), when, 0);
        }
    }
    CharacterRow notPosed = rowOf(add(9, 1), Outcome::Missed);
    notPosed.number = 15;
    notPosed.answer = 16;
    first.add(notPosed, kToday + 2, 0);

    const HistorySnapshot mine = first.finish();
    const HistorySnapshot theirs = second.finish();
    EXPECT_EQ(mine.facts, firstAlone.finish().facts);
    EXPECT_EQ(mine.facts, factBookOf(mine.answers));
    EXPECT_EQ(theirs.facts, factBookOf(theirs.answers));
    EXPECT_EQ(mine.facts.stateOf(add(8, 5), kToday + 3), FactState::Known);
    EXPECT_EQ(theirs.facts.stateOf(add(8, 5), kToday + 3), FactState::Learning);
    EXPECT_EQ(mine.facts.stateOf(sub(9, 1), kToday + 3), FactState::New);
    EXPECT_EQ(mine.facts.stateOf(add(9, 9), kToday + 3), FactState::New);
    EXPECT_EQ(mine.facts.answersIn(FactFamily::AddCrossesTen), 6);
    EXPECT_EQ(mine.facts.answersIn(FactFamily::AddSmall), 0);
}

}  // namespace
}  // namespace kutyapik
