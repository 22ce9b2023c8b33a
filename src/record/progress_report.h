#pragma once

// What the parent's report shows, read from the record of play for a span of days. Plain data:
// worked out on a thread of its own, shown by the report window.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "record_of_play.h"

namespace kutyapik {

enum class ReportSpan { Today, SevenDays, ThirtyDays, Everything };

struct DayTally {
    std::int64_t day = 0;  // days since 1970-01-01 on the player's calendar
    int saved = 0;
    int lost = 0;
};

// One sum as the child met it: "7 + 6 = 13" in addition, "13 - 6 = 7" in subtraction.
struct SumTally {
    PlayMode mode = PlayMode::Addition;
    int number = 0;
    int operand = 0;
    int answer = 0;
    int played = 0;                     // characters seen and ended, saved or lost
    int missed = 0;                     // of them lost
    std::optional<int> mostOftenPutOn;  // the ghost the child steered it onto most often

    friend bool operator==(const SumTally&, const SumTally&) = default;
};

struct OperandTally {
    PlayMode mode = PlayMode::Addition;
    int operand = 0;
    int played = 0;
    int saved = 0;

    friend bool operator==(const OperandTally&, const OperandTally&) = default;
};

struct ProgressReport {
    // Why there is nothing to show: the record cannot be read. Empty when it was read.
    QString problem;
    std::vector<DayTally> days;          // days with any save or loss, in order
    std::vector<SumTally> mostMissed;    // up to ten, the most misses first
    std::vector<SumTally> neverMissed;   // sums played and never missed, in order of the sum
    std::vector<OperandTally> operands;  // addition first, then by operand
    bool nothingEverPlayed = false;      // not a single save or loss on record, in any span
    bool empty() const { return problem.isEmpty() && days.empty(); }
};

// Reads the report for `span` ending on `today` (days since 1970-01-01) from the record at
// `path`, without writing to it. Every count is of characters the child saw; the days count
// every save and loss, as the game's counters do.
ProgressReport readProgressReport(const QString& path, ReportSpan span, std::int64_t today);

inline constexpr int kMostMissedShown = 10;

}  // namespace kutyapik
