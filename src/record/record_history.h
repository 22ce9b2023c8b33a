#pragma once

// The current player's history read from the record of play on disk, never written to: the
// latest rows read ahead on a thread of its own (read_ahead_history.h), so the game asks without
// waiting for the disk.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "practice_history.h"
#include "profile_id.h"

namespace kutyapik {

// Reads the latest `rowsRead` rows of the child `profile` (kEveryProfile: of every child) from the
// record at `path` now, on the calling thread, waiting at most `busyMs` for another program's
// lock. No record yet is an empty history.
HistorySnapshot readPracticeHistory(const QString& path, std::size_t rowsRead, int busyMs,
                                    std::int64_t profile);

// The history of the child `profile` in the record at `path`, its first read already started.
std::unique_ptr<PracticeHistory> recordHistory(QString path, std::int64_t profile,
                                               std::size_t rowsRead = kHistoryRowsRead);

}  // namespace kutyapik
