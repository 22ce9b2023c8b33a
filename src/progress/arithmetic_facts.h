#pragma once

// The facts a child practises: every sum the two modes can pose. Addition drops characters 0..9
// with an addend of 0..9; subtraction drops characters s..20 with a subtrahend s of 0..20, so
// there are 100 additions and 231 subtractions. Each fact belongs to one family of facts that are
// learnt alike (adding one, doubles, pairs making ten...), which a placement samples.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "record_of_play.h"

namespace kutyapik {

struct Fact {
    PlayMode mode = PlayMode::Addition;
    int number = 0;   // the character's number
    int operand = 0;  // the addend or subtrahend

    int answer() const { return mode == PlayMode::Addition ? number + operand : number - operand; }
    friend auto operator<=>(const Fact&, const Fact&) = default;
};

inline constexpr std::size_t kFactCount = 331;

// Every fact once, additions first (by number, then operand), then subtractions (by subtrahend,
// then number).
std::span<const Fact> everyFact();
// Where `fact` stands in everyFact(); nothing for a sum neither mode poses.
std::optional<std::size_t> indexOf(const Fact& fact);

enum class FactFamily : std::uint8_t {
    AddSmall,       // 0 or 1 on either side: 7 + 1, 0 + 5
    AddDoubles,     // 4 + 4
    AddMakesTen,    // 7 + 3
    AddWithinTen,   // 3 + 5
    AddCrossesTen,  // 7 + 6
    SubSmall,       // taking 0 or 1 away, or leaving 0 or 1: 9 − 1, 7 − 6
    SubWithinTen,   // 8 − 3
    SubTeens,       // 15 − 3: the ten stays
    SubCrossesTen,  // 13 − 6: back across the ten
    SubTens,        // 17 − 12: ten or more taken away
};
inline constexpr std::size_t kFamilyCount = 10;

// Families are tried in the order above: 1 + 1 is small, not a double.
FactFamily familyOf(const Fact& fact);

// Two facts typical of `family`, the ones a placement asks first.
std::span<const Fact, 2> typicalFactsOf(FactFamily family);

}  // namespace kutyapik
