#pragma once

// One practice session of one child: the game asks which fact to drop next and says how each one
// ended. The choice:
// - A fact missed comes back after one or two other facts, and once more later in the session
//   (4 to 7 others after the miss; another miss starts both afresh). Missed a third time, it
//   rests until the next session: it is not asked again while anything else can be.
// - A placement comes first for a child whose record says little: about 20 facts, two of every
//   family not yet answered twice, so that the book (fact_book.h) knows where the child stands.
// - Then facts due for review, most overdue first, mixed with the facts being learnt: about two
//   known or due facts for each fact being learnt. Where nothing is due, the known facts not
//   asked yet this session, those due soonest first.
// - At most three new facts a session, introduced when nothing is being learnt; a new fact never
//   steered is the one introduced again. More only where nothing else can be asked without a
//   fact a third time in a row (a session given no placement and no new facts, say).
// - Never the same fact three times in a row (twice only when nothing else can be asked).
// The session ends after 30 facts answered or 10 minutes of play, whichever comes first.
//
// Without Qt and without a clock of its own: the game passes its virtual time. next() is cheap
// (well under a millisecond): the book was built ahead, off the game's thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "arithmetic_facts.h"
#include "fact_book.h"
#include "record_of_play.h"

namespace kutyapik {

struct PracticeLimits {
    int facts = 30;                     // answered facts (saved or missed) a session
    std::int64_t playMs = 10 * 60'000;  // of play, on the game's clock
    int newFacts = 3;                   // facts introduced a session
    int placementFacts = 20;            // at most, a child's first practice
};

class PracticeSession {
public:
    // `book` is the child's, as read from the record before the session; `today` the child's
    // calendar day; `startMs` the game's clock at the start. The same seed gives the same session.
    PracticeSession(FactBook book, std::int64_t today, std::int64_t startMs, std::uint64_t seed,
                    PracticeLimits limits = {});

    // The fact to drop next; the game says how it ended before asking again (asked again without,
    // the same fact comes back).
    Fact next();
    // How the fact last given ended at `nowMs`: Saved, Missed, or NeverSteered (no answer: it is
    // asked again later, and counts for nothing). Replaced counts as NeverSteered.
    void ended(Outcome outcome, std::int64_t nowMs);

    bool over() const;
    // The fact given last by next(); nothing before the first.
    std::optional<Fact> current() const;
    // Whether the fact given last is one of the placement.
    bool placing() const;
    int answeredCount() const;  // saved and missed facts of the session
    int savedCount() const;
    int newFactsIntroduced() const;
    // The book the session started with, with the session's answers added.
    const FactBook& book() const;

private:
    // Where a fact given came from: what its answer does to the session's plan.
    enum class Source : std::uint8_t { Return, Placement, Learning, Known, New };
    // A missed fact to ask again: soon (after one or two others, by `deadline`) or later on.
    struct Return {
        std::size_t fact = 0;
        int releaseDrop = 0;  // not before this drop
        int deadline = 0;     // soon ones: at the latest this drop
        bool soon = true;
    };
    struct Choice {
        std::size_t fact = 0;
        Source source = Source::Known;
        bool soonReturn = false;  // of a Return: the soon one
    };

    Choice choose();
    std::optional<Choice> chooseReturn() const;
    std::optional<Choice> choosePlacement() const;
    Choice chooseRegular() const;
    bool justDropped(std::size_t fact) const;
    bool thirdInARow(std::size_t fact) const;
    // Missed too often this session to be asked again in it, while anything else can be.
    bool resting(std::size_t fact) const;
    void endReturn(const Choice& given, bool answered);
    void endPlacement(const Choice& given, bool answered);
    void scheduleReturns(std::size_t fact, int missedDrop);
    std::uint64_t random();

    FactBook book_;
    std::int64_t today_;
    std::int64_t startMs_;
    std::int64_t nowMs_;
    PracticeLimits limits_;
    std::uint64_t randomState_;

    std::vector<std::size_t> placement_;  // still to ask, in order
    std::vector<Return> returns_;
    // Per fact: a random order among equals, the drop it was last answered (-1: not yet), and
    // whether it was given as a new fact.
    std::array<std::uint32_t, kFactCount> tieOrder_{};
    std::array<int, kFactCount> lastAnswered_{};
    std::array<bool, kFactCount> givenAsNew_{};
    std::array<std::uint8_t, kFactCount> missesThisSession_{};

    std::optional<Choice> current_;
    bool currentEnded_ = true;
    // The facts of the last two drops, the latest first.
    std::array<std::optional<std::size_t>, 2> lastDropped_{};
    int drops_ = 0;
    int answered_ = 0;
    int saved_ = 0;
    int newGiven_ = 0;
    int learningAnswered_ = 0;
    int knownAnswered_ = 0;
};

}  // namespace kutyapik
