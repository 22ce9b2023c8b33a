#pragma once

// A record of play that keeps every row it is handed, in order.

#include <ostream>
#include <string>
#include <vector>

#include "record_of_play.h"

namespace kutyapik {

// For readable test failures.
inline void PrintTo(const CharacterRow& row, std::ostream* out) {
    *out << "{mode " << static_cast<int>(row.mode) << ", " << row.number << " op " << row.operand
         << " = " << row.answer << ", outcome " << static_cast<int>(row.outcome) << ", passed "
         << (row.ghostPassed ? std::to_string(*row.ghostPassed) : "-") << ", steered "
         << row.steered << ", seen " << row.seen << ", " << row.flightMs << " ms, answered "
         << (row.answerMs ? std::to_string(*row.answerMs) + " ms" : "-") << "}";
}

}  // namespace kutyapik

namespace kutyapik::testing {

class KeptRows final : public RecordOfPlay {
public:
    void add(const CharacterRow& row) override { rows.push_back(row); }
    std::vector<CharacterRow> rows;
};

}  // namespace kutyapik::testing
