#pragma once

// A model child of 5 to 7 for the learning benchmark (tests/bench/learning), fixed before any
// choice of facts was measured against it. Per fact a memory with a half-life h in days, as in
// the half-life regression of Settles & Meeder (2016, "A trainable spaced repetition model for
// language learning") after Ebbinghaus (1885) and Pimsleur (1967): the fact is recalled with
// probability p = 2^(-d/h), d the days since it was last practised.
//
// - Recalled (a draw below p): the answer is right and h grows by 1 + g (1 - p): a recall after a
//   long gap (p low) strengthens the memory much, massed repetition (p near 1) hardly at all: the
//   spacing effect (Cepeda et al. 2006; Pavlik & Anderson 2005). g = 3 makes a recall at p = 0.5,
//   where a review is typically due, multiply h by 2.5, the default ease of SuperMemo's SM-2
//   (Wozniak 1990).
// - Not recalled: the child may still count its way to the right answer (probability c by
//   family, lower for larger sums and across the ten: the problem-size effect, Siegler & Shrager
//   1984, Ashcraft 1992). A right answer by counting, or the sum and its answer shown after a
//   miss, encodes the fact: a fact without a memory gets h0, one whose memory failed has h
//   halved (never below h0); it counts as practised now. A miss with nothing shown (the designed
//   game shows only the jaws) teaches nothing: without feedback a wrong answer is not learnt
//   from (Pashler et al. 2005).
// - h0 = 0.6 days: about a third of a newly learnt item is kept a day later (p(1) = 0.31), as
//   Ebbinghaus's savings were after 24 hours (34 %).
// - Before the first day, by family: children of this age know n + 0, n + 1 and small doubles
//   early and pairs making ten and sums across the ten late (Baroody 1985, "Mastery of basic
//   number combinations"; Siegler & Shrager 1984), subtraction later than addition (Fuson 1992).
//   Each fact of a family is known with the family's share, with the family's half-life times a
//   factor between 1/2 and 2 drawn per fact, as practised at the start of the first day.
//
// The numbers below are chosen from those sources' orderings, not fitted to any child.

#include <array>
#include <cstdint>
#include <random>

#include "arithmetic_facts.h"

namespace kutyapik::bench {

inline constexpr double kFirstHalfLifeDays = 0.6;  // h0
inline constexpr double kSpacingGain = 3.0;        // g

struct FamilyStart {
    double knownShare;    // of its facts known before the first day
    double halfLifeDays;  // of a fact known then, before the factor drawn per fact
    double countsRight;   // c: the right answer by counting, when not recalled
};

// In the order of FactFamily.
inline constexpr std::array<FamilyStart, kFamilyCount> kFamilyStarts = {{
    {0.95, 400, 0.9},  // AddSmall: 7 + 1, 0 + 5
    {0.80, 60, 0.6},   // AddDoubles: 4 + 4
    {0.30, 5, 0.6},    // AddMakesTen: 7 + 3
    {0.50, 10, 0.6},   // AddWithinTen: 3 + 5
    {0.10, 3, 0.4},    // AddCrossesTen: 7 + 6
    {0.85, 200, 0.8},  // SubSmall: 9 - 1, 7 - 6
    {0.30, 5, 0.5},    // SubWithinTen: 8 - 3
    {0.20, 3, 0.5},    // SubTeens: 15 - 3
    {0.05, 2, 0.3},    // SubCrossesTen: 13 - 6
    {0.05, 2, 0.4},    // SubTens: 17 - 12
}};

// What a miss shows the child.
enum class AfterMiss { OnlyTheJaws, TheAnswer };

class ModelChild {
public:
    // The same seed gives the same child, what it knows before the first day and every draw.
    explicit ModelChild(std::uint64_t seed);

    // The child answers `fact` at `atDays` (days from the start of the first day); whether the
    // answer is right.
    bool answer(const Fact& fact, double atDays, AfterMiss afterMiss);

    double recallProbability(const Fact& fact, double atDays) const;
    // How many facts the child recalls at `atDays` with at least probability `least`.
    int factsRecalled(double atDays, double least) const;

private:
    struct Memory {
        bool present = false;
        double halfLifeDays = 0;
        double practisedAtDays = 0;
    };
    static double recallProbability(const Memory& memory, double atDays);
    double uniform();

    std::array<Memory, kFactCount> memories_{};
    std::mt19937_64 random_;
};

}  // namespace kutyapik::bench
