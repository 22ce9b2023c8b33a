#pragma once

// The game's whole numbers are 16-bit signed, as the original forms runtime kept them. Arithmetic
// that would leave -32768..32767 never ends the program: it reports failure and the caller keeps
// the old value, which is what a statement skipped on error leaves behind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kutyapik {

using Integer = std::int16_t;

// Adds `delta` to `value`. On overflow returns false and leaves `value` unchanged.
bool tryAdd(Integer& value, int delta);

// The exact sum or difference as an Integer, or nothing when it leaves the 16-bit range.
std::optional<Integer> checkedSum(int a, int b);

// Rounds to the nearest Integer, a half going to the even neighbour (3.5 -> 4, 2.5 -> 2).
// Nothing when the rounded value leaves the 16-bit range or `value` is not a number.
std::optional<Integer> roundToInteger(double value);

// Decimal text of a number: digits only, a leading "-" when negative, no leading blank.
std::string decimalText(int value);

// Reads a caption as a number the way the game reads its labels: optional blanks, an optional
// sign, digits (a fraction is rounded half to even). Nothing for text that is not a number or
// does not fit an Integer.
std::optional<Integer> integerFromText(std::string_view text);

}  // namespace kutyapik
