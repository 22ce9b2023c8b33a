/*
 * Narrows numbers to 16 bits by working in a wider type and testing the range before the cast.
 * Text is parsed to a double and then handed to roundToInteger, so captions follow the same
 * rounding and limits.
 */
#include "integer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace kutyapik {

namespace {
constexpr int kMin = std::numeric_limits<Integer>::min();
constexpr int kMax = std::numeric_limits<Integer>::max();
}  // namespace

std::optional<Integer> checkedSum(int a, int b) {
    // Widened first because two ints can overflow an int; 32767 + 1 gives 32768 here and is
    // refused.
    const long long sum = static_cast<long long>(a) + b;
    if (sum < kMin || sum > kMax) {
        return std::nullopt;
    }
    return static_cast<Integer>(sum);
}

bool tryAdd(Integer& value, int delta) {
    const auto sum = checkedSum(value, delta);
    if (!sum) {
        return false;
    }
    value = *sum;
    return true;
}

std::optional<Integer> roundToInteger(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // The default floating-point rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // Tested after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the even 32768
    // and does not.
    if (rounded < kMin || rounded > kMax) {
        return std::nullopt;
    }
    return static_cast<Integer>(rounded);
}

std::string decimalText(int value) {
    return std::to_string(value);
}

std::optional<Integer> integerFromText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // The end check refuses leftovers, as in "12a"; "inf" parses, but roundToInteger turns it
    // down.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return roundToInteger(number);
}

}  // namespace kutyapik
