#pragma once

// Books of what a child knows, made up for the tests of practice.

#include <cstdint>

#include "arithmetic_facts.h"
#include "fact_book.h"

namespace kutyapik::testing {

// Every fact of `mode` answered right on `day`: a session then asks the other mode's facts first.
inline FactBook bookKnowingEvery(PlayMode mode, std::int64_t day) {
    FactBook book;
    for (const Fact& fact : everyFact()) {
        if (fact.mode == mode) {
            book.answer(fact, true, day);
        }
    }
    return book;
}

}  // namespace kutyapik::testing
