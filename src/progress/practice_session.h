#pragma once

// One practice session of one child: the game asks which fact to drop next and says how each one
// ended. The choice:
// - A fact missed comes back after one or two other facts, and once more later in the session.
// - A placement comes first for a child whose record says little: about 20 facts, two of every
//   family not yet answered twice, so that the book (fact_book.h) knows where the child stands.
// - Then facts due for review, most overdue first, mixed with the facts being learnt: about two
//   known or due facts for each fact being learnt.
// - At most three new facts a session, introduced when nothing is being learnt.
// - Never the same fact three times in a row (twice only when nothing else can be asked).
// The session ends after 30 facts answered or 10 minutes of play, whichever comes first.
//
// Without Qt and without a clock of its own: the game passes its virtual time. next() is cheap
// (well under a millisecond): the book was built ahead, off the game's thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "arithmetic_facts.h"
#include "fact_book.h"
#include "record_of_play.h"

namespace kutyapik {

struct PracticeLimits {
    int facts = 30;                      // answered facts (saved or missed) a session
    std::int64_t playMs = 10 * 60'000;   // of play, on the game's clock
    int newFacts = 3;                    // facts introduced a session
    int placementFacts = 20;             // at most, a child's first practice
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
    int answeredCount() const;   // saved and missed facts of the session
    int savedCount() const;
    int newFactsIntroduced() const;
    const FactBook& book() const;
};

}  // namespace kutyapik
