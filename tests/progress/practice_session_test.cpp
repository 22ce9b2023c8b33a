// A practice session's choice of facts, played through by made-up children on made-up records:
// returns after a miss, the placement, the mix of due, known and learning facts, the few new
// facts, never a fact three times running, and the session's end.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "practice_session.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kToday = 20'000;
constexpr std::int64_t kStartMs = 7'000'000;
constexpr std::int64_t kDropMs = 15'000;

Fact add(int number, int addend) {
    return {PlayMode::Addition, number, addend};
}

struct Drop {
    Fact fact;
    Outcome outcome = Outcome::Saved;
    bool placing = false;
    FactState stateBefore = FactState::New;
};

// How a made-up child ends the drop numbered `drop`.
using Child = std::function<Outcome(int drop, const Fact&)>;

Outcome alwaysRight(int, const Fact&) {
    return Outcome::Saved;
}

// A child that misses about one fact in `missOneIn`, and leaves one in `ignoreOneIn` unsteered.
Child erratic(std::uint64_t seed, int missOneIn, int ignoreOneIn) {
    return [state = seed * 2654435761ULL + 1, missOneIn, ignoreOneIn](int, const Fact&) mutable {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto roll = static_cast<int>((state >> 33) % 1000);
        if (ignoreOneIn > 0 && roll % ignoreOneIn == 0) {
            return Outcome::NeverSteered;
        }
        return (roll / 7) % missOneIn == 0 ? Outcome::Missed : Outcome::Saved;
    };
}

std::vector<Drop> play(PracticeSession& session, const Child& child, int mostDrops = 200) {
    std::vector<Drop> drops;
    std::int64_t now = kStartMs;
    while (!session.over() && static_cast<int>(drops.size()) < mostDrops) {
        const Fact fact = session.next();
        const FactState before = session.book().stateOf(fact, kToday);
        const Outcome outcome = child(static_cast<int>(drops.size()), fact);
        drops.push_back({fact, outcome, session.placing(), before});
        now += kDropMs;
        session.ended(outcome, now);
    }
    return drops;
}

// Every fact answered, so that nothing is new and no placement is asked: `due` facts due for
// review (the first most overdue), `learning` facts being learnt, the others known and not due.
FactBook answeredBook(int due, int learning) {
    FactBook book;
    const auto facts = everyFact();
    for (std::size_t index = 0; index < facts.size(); ++index) {
        const auto order = static_cast<int>(index);
        if (order < due) {
            // Right on level 2 (missed the day before, so whatever its family shows), due 3 days
            // later: overdue by due - order days.
            book.answer(facts[index], false, kToday - 4 - (due - order));
            book.answer(facts[index], true, kToday - 3 - (due - order));
        } else if (order < due + learning) {
            book.answer(facts[index], false, kToday - 2);
        } else {
            book.answer(facts[index], true, kToday - 1 - order % 2);
        }
    }
    return book;
}

// Every family answered three times, two of them right, over two facts: no placement, no
// family known yet, nothing being learnt; every other fact new.
FactBook bookWithNewFacts() {
    FactBook book;
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        const auto typical = typicalFactsOf(static_cast<FactFamily>(family));
        book.answer(typical[0], false, kToday - 3);
        book.answer(typical[0], true, kToday - 2);
        book.answer(typical[1], true, kToday - 2);
    }
    return book;
}

// One fact being learnt and nothing else answered, with no placement and no new facts: all
// but nothing can be asked.
FactBook bookOfOneFact() {
    FactBook book;
    book.answer(add(8, 5), false, kToday - 1);
    return book;
}

// Guards against a choice that repeats the fact it just gave (a missed fact's return, a never
// steered fact asked again, the only learning fact taken every time): never twice in a row
// where anything else can be asked, never three times even where little can.
TEST(PracticeSession, neverTheSameFactThreeTimesInARow) {
    struct Case {
        const char* what;
        FactBook book;
        PracticeLimits limits;
        bool twiceAllowed;
    };
    const std::vector<Case> cases = {
        {"no record", FactBook{}, {}, false},
        {"a long record", answeredBook(40, 12), {}, false},
        {"new facts to learn", bookWithNewFacts(), {}, false},
        {"three new facts alone", FactBook{}, {.placementFacts = 0}, false},
        {"one fact and nothing new",
         bookOfOneFact(),
         {.facts = 60, .newFacts = 0, .placementFacts = 0},
         true},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            PracticeSession session(c.book, kToday, kStartMs, seed, c.limits);
            const auto drops = play(session, erratic(seed, 3, 5));
            ASSERT_GE(drops.size(), 30u) << c.what;
            for (std::size_t at = 1; at < drops.size(); ++at) {
                const bool twice = drops[at].fact == drops[at - 1].fact;
                if (!c.twiceAllowed) {
                    ASSERT_FALSE(twice) << c.what << ", seed " << seed << ", drop " << at;
                } else if (at >= 2) {
                    ASSERT_FALSE(twice && drops[at].fact == drops[at - 2].fact)
                        << c.what << ", seed " << seed << ", drop " << at;
                }
            }
        }
    }
}

// Guards against a session that floods a child with new facts (one given anew each time the
// last was not steered, or each time nothing is being learnt), and one that never introduces
// any. A fact its family vouched for once the family was answered well is known, not new.
TEST(PracticeSession, atMostThreeNewFactsASession) {
    const FactBook book = bookWithNewFacts();
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const bool steady = seed % 2 == 0;
        PracticeSession session(book, kToday, kStartMs, seed);
        const auto drops = play(session, steady ? Child(alwaysRight) : erratic(seed, 4, 3), 60);
        std::set<Fact> newOnes;
        for (const Drop& drop : drops) {
            EXPECT_FALSE(drop.placing);
            if (drop.stateBefore == FactState::New) {
                newOnes.insert(drop.fact);
            }
        }
        EXPECT_LE(newOnes.size(), 3u) << "seed " << seed;
        EXPECT_EQ(session.newFactsIntroduced(), static_cast<int>(newOnes.size()));
        if (steady) {
            EXPECT_EQ(newOnes.size(), 3u) << "seed " << seed;
        }
    }
}

// Guards against a miss that is not taught again at once (the return lost behind a placement
// or the due facts, or pushed back by another miss's), nor again later in the session.
TEST(PracticeSession, missedFactComesBackWithinThreeDropsAndAgainLater) {
    const std::set<int> missedAt = {0, 1, 4, 12};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        PracticeSession session(answeredBook(20, 6), kToday, kStartMs, seed);
        std::map<int, Fact> missed;
        const auto drops = play(session, [&](int drop, const Fact& fact) {
            if (missedAt.contains(drop)) {
                missed[drop] = fact;
                return Outcome::Missed;
            }
            return Outcome::Saved;
        });
        ASSERT_EQ(drops.size(), 30u);
        std::map<Fact, int> misses;
        for (const auto& [at, fact] : missed) {
            if (++misses[fact] >= 3) {
                continue;  // a third miss rests the fact (the test below)
            }
            std::vector<int> back;
            for (int later = at + 1; later < static_cast<int>(drops.size()); ++later) {
                if (drops[later].fact == fact) {
                    back.push_back(later - at);
                }
            }
            ASSERT_GE(back.size(), 2u) << "seed " << seed << ", missed at " << at;
            EXPECT_GE(back[0], 2) << "seed " << seed << ", missed at " << at;
            EXPECT_LE(back[0], 3) << "seed " << seed << ", missed at " << at;
            EXPECT_GE(back[1], 5) << "seed " << seed << ", missed at " << at;
            EXPECT_LE(back[1], 8) << "seed " << seed << ", missed at " << at;
        }
    }
    // A child who misses much: every miss but a fact's third still comes back within three drops.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        PracticeSession session(seed % 2 == 0 ? FactBook{} : answeredBook(20, 6), kToday, kStartMs,
                                seed);
        const auto drops = play(session, erratic(seed, 2, 0));
        std::map<Fact, int> misses;
        for (std::size_t at = 0; at + 3 < drops.size(); ++at) {
            if (drops[at].outcome != Outcome::Missed || ++misses[drops[at].fact] >= 3) {
                continue;
            }
            const bool back = drops[at + 1].fact == drops[at].fact ||
                              drops[at + 2].fact == drops[at].fact ||
                              drops[at + 3].fact == drops[at].fact;
            EXPECT_TRUE(back) << "seed " << seed << ", missed at " << at;
        }
    }
}

// Guards against a placement that is asked again and again, that samples some families and not
// others, that comes to a child with a long record, or whose answers do not set where the
// child stands.
// Guards against a sum the child cannot get coming back every third drop for the whole session.
TEST(PracticeSession, aFactMissedThreeTimesRestsForTheRestOfTheSession) {
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        PracticeSession session(answeredBook(3, 5), kToday, kStartMs, seed);
        std::optional<Fact> stuck;
        const auto drops = play(session, [&stuck](int, const Fact& fact) {
            if (!stuck) {
                stuck = fact;
            }
            return fact == *stuck ? Outcome::Missed : Outcome::Saved;
        });
        ASSERT_EQ(drops.size(), 30u);
        const auto asked = std::count_if(drops.begin(), drops.end(),
                                         [&](const Drop& drop) { return drop.fact == *stuck; });
        EXPECT_EQ(asked, 3) << "seed " << seed;
        EXPECT_EQ(session.book().stateOf(*stuck, kToday), FactState::Learning);
    }
}

TEST(PracticeSession, placementSpansTheFamiliesOnceAndSetsTheStartingStates) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        PracticeSession first(FactBook{}, kToday, kStartMs, seed);
        // A child who cannot cross ten: misses each such fact the first time, right once taught.
        std::set<Fact> seen;
        const auto drops = play(first, [&](int, const Fact& fact) {
            const bool firstTime = seen.insert(fact).second;
            return familyOf(fact) == FactFamily::AddCrossesTen && firstTime ? Outcome::Missed
                                                                            : Outcome::Saved;
        });
        std::array<int, kFamilyCount> placed{};
        int placing = 0;
        bool placementOver = false;
        std::set<Fact> given;
        for (const Drop& drop : drops) {
            if (drop.placing) {
                EXPECT_FALSE(placementOver) << "seed " << seed << ": placement resumed";
                ++placed[static_cast<std::size_t>(familyOf(drop.fact))];
                ++placing;
            } else if (!given.contains(drop.fact)) {
                placementOver = true;  // only a missed placement fact's returns come between
            }
            given.insert(drop.fact);
        }
        EXPECT_EQ(placing, 20) << "seed " << seed;
        for (std::size_t family = 0; family < kFamilyCount; ++family) {
            EXPECT_EQ(placed[family], 2) << "seed " << seed << ", family " << family;
        }
        // The families answered right place their unanswered facts as known, on level 2; the
        // one missed leaves its facts new.
        const FactBook& book = first.book();
        for (const Fact& fact : everyFact()) {
            if (book.answered(fact)) {
                continue;
            }
            const bool crosses = familyOf(fact) == FactFamily::AddCrossesTen;
            EXPECT_EQ(book.stateOf(fact, kToday), crosses ? FactState::New : FactState::Known)
                << fact.number << " " << fact.operand;
            EXPECT_EQ(book.levelOf(fact), crosses ? 0 : 2) << fact.number << " " << fact.operand;
        }

        PracticeSession second(book, kToday + 1, kStartMs, seed + 1);
        for (const Drop& drop : play(second, alwaysRight)) {
            EXPECT_FALSE(drop.placing) << "seed " << seed;
        }
    }
    // A family answered once is sampled once; a long record needs none.
    FactBook once;
    once.answer({PlayMode::Subtraction, 18, 11}, true, kToday - 5);
    PracticeSession partly(once, kToday, kStartMs, 3);
    int tens = 0;
    int placing = 0;
    for (const Drop& drop : play(partly, alwaysRight)) {
        placing += drop.placing ? 1 : 0;
        tens += drop.placing && familyOf(drop.fact) == FactFamily::SubTens ? 1 : 0;
    }
    EXPECT_EQ(placing, 19);
    EXPECT_EQ(tens, 1);
    PracticeSession established(answeredBook(10, 5), kToday, kStartMs, 3);
    for (const Drop& drop : play(established, alwaysRight)) {
        EXPECT_FALSE(drop.placing);
    }
}

// Guards against due facts left behind known ones, taken in the wrong order, and a mix that
// drowns the child in facts being learnt or never gets to them.
TEST(PracticeSession, dueFactsFirstMostOverdueFirstAndTwoKnownPerLearningFact) {
    // Nothing learnt, nothing new: the first facts are the due ones, most overdue first.
    const FactBook dueOnly = answeredBook(12, 0);
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        PracticeSession session(dueOnly, kToday, kStartMs, seed);
        const auto drops = play(session, alwaysRight);
        for (std::size_t at = 0; at < 12; ++at) {
            EXPECT_EQ(drops[at].fact, everyFact()[at]) << "seed " << seed << ", drop " << at;
        }
        EXPECT_EQ(drops[12].stateBefore, FactState::Known);
    }
    // Due facts, learning facts and known ones: about two known or due for each learnt.
    const FactBook mixed = answeredBook(8, 15);
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        PracticeSession session(mixed, kToday, kStartMs, seed);
        const auto drops = play(session, alwaysRight);
        ASSERT_EQ(drops.size(), 30u);
        int learning = 0;
        int knownBeforeLastDue = 0;
        int dueLeft = 8;
        for (const Drop& drop : drops) {
            learning += drop.stateBefore == FactState::Learning ? 1 : 0;
            if (drop.stateBefore == FactState::Due) {
                --dueLeft;
            } else if (drop.stateBefore == FactState::Known && dueLeft > 0) {
                ++knownBeforeLastDue;
            }
        }
        EXPECT_GE(learning, 9) << "seed " << seed;
        EXPECT_LE(learning, 11) << "seed " << seed;
        EXPECT_EQ(dueLeft, 0) << "seed " << seed;
        EXPECT_EQ(knownBeforeLastDue, 0) << "seed " << seed;
    }
}

// Guards against a session that runs on past its facts or its time (or counts from the epoch
// rather than its start), and against characters never steered counting as answers or
// changing what the child knows.
TEST(PracticeSession, endsAtThirtyAnsweredFactsOrTenMinutes) {
    PracticeSession quick(answeredBook(5, 5), kToday, kStartMs, 1);
    std::int64_t now = kStartMs;
    int drops = 0;
    while (!quick.over()) {
        const Fact fact = quick.next();
        EXPECT_EQ(quick.next(), fact) << "asked again without an end";
        const FactBook before = quick.book();
        const int answered = quick.answeredCount();
        now += 1'000;
        if (drops++ % 3 == 0) {
            quick.ended(Outcome::NeverSteered, now);
            EXPECT_EQ(quick.book(), before);
            EXPECT_EQ(quick.answeredCount(), answered);
        } else {
            quick.ended(drops % 4 == 0 ? Outcome::Missed : Outcome::Saved, now);
            EXPECT_EQ(quick.answeredCount(), answered + 1);
        }
        ASSERT_LT(drops, 100);
    }
    EXPECT_EQ(quick.answeredCount(), 30);
    EXPECT_EQ(drops, 45);

    PracticeSession slow(answeredBook(5, 5), kToday, kStartMs, 1);
    for (int drop = 1; drop <= 23; ++drop) {
        slow.next();
        slow.ended(Outcome::Saved, kStartMs + drop * 26'000);
        EXPECT_FALSE(slow.over()) << "drop " << drop;
    }
    slow.next();
    slow.ended(Outcome::NeverSteered, kStartMs + 599'999);
    EXPECT_FALSE(slow.over());
    slow.next();
    slow.ended(Outcome::NeverSteered, kStartMs + 600'000);
    EXPECT_TRUE(slow.over());
    EXPECT_EQ(slow.answeredCount(), 23);
    EXPECT_EQ(slow.savedCount(), 23);
}

}  // namespace
}  // namespace kutyapik
