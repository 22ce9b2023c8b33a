#pragma once

// The record of play: one row for every character that fell, handed over the moment its fall
// ends. The game only hands rows over; where they are kept (a database on disk, a test's list) and
// when the wall-clock time is stamped on them is the record's business. Handing a row over never
// waits for a disk.

#include <cstdint>
#include <optional>

namespace kutyapik {

enum class PlayMode : std::uint8_t { Addition = 0, Subtraction = 1 };

// How a character's fall ended.
enum class Outcome : std::uint8_t {
    Saved = 0,         // the right ghost caught it
    Missed = 1,        // lost after the child had steered it
    NeverSteered = 2,  // lost without a single arrow key moving it
    Replaced = 3,      // a new pass of the plane or a mode button took its place before it ended
};

struct CharacterRow {
    PlayMode mode = PlayMode::Addition;
    int operand = 0;  // the addend or subtrahend the last judgement used
    int number = 0;   // the character's number
    int answer = 0;   // the ghost that would have caught it, as the game judged it last
    Outcome outcome = Outcome::Saved;
    // The ghost it passed over when it sank through the ghosts' row, where the child left it:
    // the child's answer. Nothing when it passed between ghosts, or never got that far.
    std::optional<int> ghostPassed;
    bool steered = false;  // an arrow key moved it at least once
    // False for a character that fell hidden from the parking place (a new pass or a mode button
    // drew it while the fall timer ran): the child never saw it.
    bool seen = true;
    std::int64_t flightMs = 0;  // from the start of its fall to its end, on the game's clock
    // How long the child took to decide: from the moment the character could be seen to the first
    // arrow key that moved it towards where it ended. Nothing when no key did.
    std::optional<std::int64_t> answerMs;

    friend bool operator==(const CharacterRow&, const CharacterRow&) = default;
};

class RecordOfPlay {
public:
    virtual ~RecordOfPlay() = default;
    // Takes the row and returns at once, whatever state the record's storage is in.
    virtual void add(const CharacterRow& row) = 0;
};

}  // namespace kutyapik
