#pragma once

// Which child a row of the record belongs to: a profile's id (profile_book.h).

#include <cstdint>

namespace kutyapik {

// The profile every row from before profiles belongs to, and every row of a writer not told
// otherwise; the one profile a record always keeps.
inline constexpr std::int64_t kFirstProfile = 1;
// Not a profile: what is read for it is every child's play together.
inline constexpr std::int64_t kEveryProfile = 0;

}  // namespace kutyapik
