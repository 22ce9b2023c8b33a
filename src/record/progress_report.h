#pragma once

// What the parent's report shows, read from the record of play for a span of days: the record's
// tallies added up by the learner's side (report_tallies.h). Plain data: worked out on a thread
// of its own, shown by the report window.

#include <QString>
#include <cstdint>

#include "profile_id.h"
#include "report_tallies.h"

namespace kutyapik {

struct ProgressReport : ProgressTallies {
    // Why there is nothing to show: the record cannot be read. Empty when it was read.
    QString problem;
    bool nothingEverPlayed = false;  // not a single save or loss on record, in any span
    // Days of play the record dates after today, left out of every span.
    std::int64_t daysAfterToday = 0;
    bool empty() const { return problem.isEmpty() && days.empty(); }
};

// Reads the report of the child `profile` (kEveryProfile: of every child together) for `span`
// ending on `today` (days since 1970-01-01) from the record at `path`, without writing to it.
// Every count is of characters the child saw; the days count every save and loss, as the game's
// counters do.
ProgressReport readProgressReport(const QString& path, ReportSpan span, std::int64_t today,
                                  std::int64_t profile = kEveryProfile);

}  // namespace kutyapik
