#pragma once

// Follows the current character from the start of its fall to its end and hands the record of
// play one row for it. The game window tells it what happens, in the order it happens; it keeps
// no scene state of its own beyond the one fall it follows.
//
// Every save and every loss the game counts becomes a row, also one that no fall was followed
// for (the row then has a flight of 0 ms and counts as unseen), so the record agrees with the
// counters on the screen.

#include <cstdint>
#include <optional>
#include <vector>

#include "record_of_play.h"

namespace kutyapik {

// Which way an arrow key moved the character.
enum class SteerDirection : std::uint8_t { Left, Right, Up, Down };

// What the game knows of the current character when it tells the recorder something.
struct CharacterFacts {
    PlayMode mode = PlayMode::Addition;
    int number = 0;
    int operand = 0;
    int answer = 0;
};

class FlightRecorder {
public:
    // Rows go to `record` from now on; until this is called nothing is kept.
    void recordTo(RecordOfPlay& record) { record_ = &record; }

    // A fall is followed: begun and not yet saved, lost or replaced.
    bool following() const { return flight_.has_value(); }
    // The followed character has reached the sea and waits for the loss to be counted.
    bool sinking() const { return flight_ && flight_->sinking; }
    std::optional<PlayMode> followedMode() const;
    // The followed character was moved by an arrow key.
    bool steeredYet() const { return flight_ && flight_->row.steered; }

    // A fall begins at `nowMs`. `seen` is false for a character that falls hidden. A fall that
    // is still followed is ended as replaced first.
    void begin(const CharacterFacts& facts, bool seen, std::int64_t nowMs);
    // The hidden faller was made visible at `nowMs`.
    void shown(std::int64_t nowMs);
    // An arrow key moved the character `direction` at `nowMs`, from `leftBefore` to `leftAfter`.
    void steered(SteerDirection direction, float leftBefore, float leftAfter, std::int64_t nowMs);
    // A fall tick judged the character against `operand`, giving `answer`.
    void judged(int operand, int answer);
    // The character sank below the line where steering ends; `ghost` is the one under it then.
    // Only the first call of a fall counts.
    void passedGhostRow(std::optional<int> ghost);
    // The character reached the sea; the loss is counted on a later tick.
    void reachedTheSea();

    // The fall ends. `facts` describe the character when no fall is followed.
    void saved(const CharacterFacts& facts, std::int64_t nowMs);
    void lost(const CharacterFacts& facts, std::int64_t nowMs);
    // Another character takes the place of the followed one; nothing when none is followed.
    void replaced(std::int64_t nowMs);

private:
    // Keys pressed one way in a row: only the first of them can be the first towards the end,
    // as the others only carry it further the same way.
    struct SteerRun {
        SteerDirection direction;
        float leftBefore;
        std::int64_t atMs;
    };
    struct Flight {
        CharacterRow row;
        std::int64_t startMs = 0;
        std::optional<std::int64_t> seenFromMs;
        std::vector<SteerRun> runs;
        float lastLeft = 0;
        bool passedRow = false;
        bool sinking = false;
    };
    // From the moment the child could see it to the first key towards where it ended.
    static std::optional<std::int64_t> answerTimeOf(const Flight& flight);
    Flight flightOrUnfollowed(const CharacterFacts& facts, std::int64_t nowMs);
    void end(Flight flight, Outcome outcome, std::int64_t nowMs);

    RecordOfPlay* record_ = nullptr;
    std::optional<Flight> flight_;
};

}  // namespace kutyapik
