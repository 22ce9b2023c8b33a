#pragma once

// How many characters the designed game (and the game's practice) drops in a stretch of play,
// measured on the game itself (the virtual clock, every service a test double): a player who steers
// each character straight onto the right ghost, holding an arrow key as a child's keyboard repeats
// it, and picks a new operand at random every few characters, as the learning benchmark's child
// does.

#include <cstdint>

#include "record_of_play.h"

namespace kutyapik::bench {

// A held key: the first press at once, the first repeat after 660 ms, then 25 a second (the
// repeat a desktop gives a young child's keyboard: a long delay, an ordinary rate).
inline constexpr std::int64_t kKeyRepeatDelayMs = 660;
inline constexpr std::int64_t kKeyRepeatEveryMs = 40;

struct DropCount {
    int ended = 0;     // characters seen to the end of their fall and judged by their sum
    int saved = 0;     // of them caught by the right ghost
    int replaced = 0;  // characters that ended otherwise (replaced, fallen unseen)
};

// Plays `mode` for `playMs` of virtual time; every `operandEvery` ended characters the operand is
// clicked on to one drawn from `seed`.
DropCount playTheDesignedGame(PlayMode mode, std::int64_t playMs, int operandEvery,
                              std::uint64_t seed);

// Plays the game's practice for `playMs`, a session from an empty book (`seed` its draws) that
// only the time ends; the same player, who never misses, so no sum is shown again.
DropCount playPracticeInTheGame(std::int64_t playMs, std::uint64_t seed);

}  // namespace kutyapik::bench
