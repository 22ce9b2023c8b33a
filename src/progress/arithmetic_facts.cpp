/*
 * Lays out the facts in one table built at compile time, and finds a fact's place in it by
 * arithmetic instead of a search. The loops that fill the table and the formula behind indexOf()
 * encode the same order, so neither may change without the other. Sorting a fact into its family
 * goes by its numbers alone, through tests whose order matters.
 */
#include "arithmetic_facts.h"

#include <array>

namespace kutyapik {
namespace {

constexpr int kLargestAddend = 9;
constexpr int kLargestCharacter = 20;
constexpr std::size_t kAdditionCount = 100;

constexpr std::array<Fact, kFactCount> makeEveryFact() {
    std::array<Fact, kFactCount> facts{};
    std::size_t next = 0;
    for (int number = 0; number <= kLargestAddend; ++number) {
        for (int addend = 0; addend <= kLargestAddend; ++addend) {
            facts[next++] = Fact{PlayMode::Addition, number, addend};
        }
    }
    // Starting at the subtrahend keeps answers from going below zero: subtrahend 0 gets 21
    // characters, subtrahend 20 just one.
    for (int subtrahend = 0; subtrahend <= kLargestCharacter; ++subtrahend) {
        for (int number = subtrahend; number <= kLargestCharacter; ++number) {
            facts[next++] = Fact{PlayMode::Subtraction, number, subtrahend};
        }
    }
    return facts;
}

constexpr std::array<Fact, kFactCount> kEveryFact = makeEveryFact();

// Where the subtractions of `subtrahend` begin among the subtractions: each smaller subtrahend s
// has 21 - s of them.
constexpr std::size_t subtractionsBefore(int subtrahend) {
    // For 6 this gives 126 - 15 = 111. At 0 the unsigned s - 1 wraps, but its product with s is
    // still 0.
    const auto s = static_cast<std::size_t>(subtrahend);
    return s * (kLargestCharacter + 1) - s * (s - 1) / 2;
}

// 441 - 210 = 231 subtractions and 100 additions fill the table exactly; a smaller total would
// leave default facts, 0 + 0, at its end.
static_assert(kAdditionCount + subtractionsBefore(kLargestCharacter + 1) == kFactCount);

// Two facts of each family, in the order of FactFamily, for a placement: the sums a child of
// that family is typically asked, none of the trivial edges (0 + 0, 20 - 20).
constexpr std::array<std::array<Fact, 2>, kFamilyCount> kTypicalFacts = {{
    {{{PlayMode::Addition, 7, 1}, {PlayMode::Addition, 1, 5}}},
    {{{PlayMode::Addition, 3, 3}, {PlayMode::Addition, 6, 6}}},
    {{{PlayMode::Addition, 7, 3}, {PlayMode::Addition, 4, 6}}},
    {{{PlayMode::Addition, 3, 5}, {PlayMode::Addition, 6, 2}}},
    {{{PlayMode::Addition, 8, 5}, {PlayMode::Addition, 7, 6}}},
    {{{PlayMode::Subtraction, 9, 1}, {PlayMode::Subtraction, 8, 7}}},
    {{{PlayMode::Subtraction, 8, 3}, {PlayMode::Subtraction, 9, 5}}},
    {{{PlayMode::Subtraction, 15, 3}, {PlayMode::Subtraction, 17, 4}}},
    {{{PlayMode::Subtraction, 13, 6}, {PlayMode::Subtraction, 12, 5}}},
    {{{PlayMode::Subtraction, 17, 12}, {PlayMode::Subtraction, 15, 10}}},
}};

}  // namespace

std::span<const Fact> everyFact() {
    return kEveryFact;
}

// 7 + 3 stands at 73, and 13 - 6 at 100 + 111 + 7 = 218. The ranges are checked first because a
// negative number would become a huge index once cast.
std::optional<std::size_t> indexOf(const Fact& fact) {
    if (fact.mode == PlayMode::Addition) {
        if (fact.number < 0 || fact.number > kLargestAddend || fact.operand < 0 ||
            fact.operand > kLargestAddend) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(fact.number * (kLargestAddend + 1) + fact.operand);
    }
    if (fact.mode != PlayMode::Subtraction || fact.operand < 0 ||
        fact.operand > kLargestCharacter || fact.number < fact.operand ||
        fact.number > kLargestCharacter) {
        return std::nullopt;
    }
    return kAdditionCount + subtractionsBefore(fact.operand) +
           static_cast<std::size_t>(fact.number - fact.operand);
}

// The first test that fits decides: 5 + 5 is a double although it makes ten, and 11 - 10 is small
// because it leaves 1.
FactFamily familyOf(const Fact& fact) {
    const int answer = fact.answer();
    if (fact.mode == PlayMode::Addition) {
        if (fact.number <= 1 || fact.operand <= 1) {
            return FactFamily::AddSmall;
        }
        if (fact.number == fact.operand) {
            return FactFamily::AddDoubles;
        }
        if (answer == 10) {
            return FactFamily::AddMakesTen;
        }
        return answer < 10 ? FactFamily::AddWithinTen : FactFamily::AddCrossesTen;
    }
    if (fact.operand <= 1 || answer <= 1) {
        return FactFamily::SubSmall;
    }
    if (fact.number <= 10) {
        return FactFamily::SubWithinTen;
    }
    // The number is above 10 from here on, so an answer of 10 or more means the ten was kept.
    if (fact.operand < 10) {
        return answer >= 10 ? FactFamily::SubTeens : FactFamily::SubCrossesTen;
    }
    return FactFamily::SubTens;
}

std::span<const Fact, 2> typicalFactsOf(FactFamily family) {
    // The family's enum value picks the row, so reordering FactFamily means reordering
    // kTypicalFacts too.
    return kTypicalFacts[static_cast<std::size_t>(family)];
}

}  // namespace kutyapik
