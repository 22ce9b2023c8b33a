#pragma once

// What the game may ask about the current player's past: every sum the child answered, with how
// it went, when and how long it took, from which a practice rule works out what the child knows
// (a sum new, being learnt, due again or known). The game never waits for the record: it asks
// for the snapshot read last, read ahead of time off the game's thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fact_book.h"
#include "record_of_play.h"
#include "report_tallies.h"

namespace kutyapik {

// One sum the child answered: a character seen to the end of its fall and judged by its sum
// (endedOnItsSum).
struct AnsweredSum {
    SumKey sum;
    Outcome outcome = Outcome::Saved;  // Saved, Missed or NeverSteered
    // Of a sum missed after steering, the ghost the child left it over: the child's wrong answer.
    std::optional<int> ghostPassed;
    std::int64_t day = 0;        // days since 1970-01-01 on the player's calendar
    std::int64_t endedAtMs = 0;  // when its fall ended: milliseconds since 1970, UTC
    std::int64_t flightMs = 0;   // from the start of its fall to its end, on the game's clock

    friend bool operator==(const AnsweredSum&, const AnsweredSum&) = default;
};

// The answer a row of the record gives, or nothing when the row is no answer.
std::optional<AnsweredSum> answeredSumOf(const CharacterRow& row, std::int64_t day,
                                         std::int64_t endedAtMs);

// A history reads this many of the latest rows at most: a few weeks of daily play, well over what
// a practice rule weighs, and a read bounded in time and memory whatever the record holds.
inline constexpr std::size_t kHistoryRowsRead = 20'000;

struct HistorySnapshot {
    std::vector<AnsweredSum> answers;  // oldest first
    // What the child knows of each fact by these answers (factBookOf(answers)), made as they are
    // read so that the game never builds it on its own thread.
    FactBook facts;
    // The record holds older rows than those read.
    bool earlierLeftOut = false;
    // Why the record could not be read; empty when it was (or when there is none yet).
    std::string problem;
    // Counts the reads: 0 for the empty snapshot given before the first read is in.
    std::uint64_t read = 0;
};

// The history of the current player.
class PracticeHistory {
public:
    virtual ~PracticeHistory() = default;
    // The snapshot read last; never waits. Before the first read is in, an empty one (read 0).
    virtual std::shared_ptr<const HistorySnapshot> latest() const = 0;
    // Asks for a fresh read; latest() gives it once it is in. Returns at once.
    virtual void refresh() = 0;
};

// Makes a history's snapshot from rows given oldest first, each with the day and time its fall
// ended.
class HistoryBuilder {
public:
    void add(const CharacterRow& row, std::int64_t day, std::int64_t endedAtMs);
    // Marks rows before the ones added as left unread.
    void leaveEarlierOut() { snapshot_.earlierLeftOut = true; }
    void fail(std::string problem);
    HistorySnapshot finish();

private:
    HistorySnapshot snapshot_;
};

}  // namespace kutyapik
