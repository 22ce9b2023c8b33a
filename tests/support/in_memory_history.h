#pragma once

// The record of play kept in memory, and the player's history read from it: the doubles of the
// record on disk (record_history.h) for tests of whatever asks a history. They meet the same
// contract (practice_history_contract.h). A day is a day of UTC here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "practice_history.h"
#include "record_of_play.h"

namespace kutyapik::testing {

class InMemoryRecord final : public RecordOfPlay {
public:
    static constexpr std::int64_t kDayMs = 86'400'000;

    // Rows handed over by add() end at this time, milliseconds since 1970, UTC.
    std::int64_t nowMs = 0;

    void add(const CharacterRow& row) override { keep(row, nowMs); }
    void keep(const CharacterRow& row, std::int64_t endedAtMs) {
        rows_.push_back(Kept{row, dayOf(endedAtMs), endedAtMs});
    }
    static std::int64_t dayOf(std::int64_t utcMs) {
        return utcMs / kDayMs - (utcMs % kDayMs < 0 ? 1 : 0);
    }

    // The latest `rowsRead` rows, as a history reads them.
    HistorySnapshot read(std::size_t rowsRead) const {
        HistoryBuilder history;
        auto first = rows_.begin();
        if (rows_.size() > rowsRead) {
            first = rows_.end() - static_cast<std::ptrdiff_t>(rowsRead);
            history.leaveEarlierOut();
        }
        for (auto kept = first; kept != rows_.end(); ++kept) {
            history.add(kept->row, kept->day, kept->endedAtMs);
        }
        return history.finish();
    }

private:
    struct Kept {
        CharacterRow row;
        std::int64_t day = 0;
        std::int64_t endedAtMs = 0;
    };
    std::vector<Kept> rows_;
};

// Reads at once, on the caller's thread: the first read as it is made, then one per refresh.
class InMemoryHistory final : public PracticeHistory {
public:
    explicit InMemoryHistory(const InMemoryRecord& record, std::size_t rowsRead = kHistoryRowsRead)
        : record_(record), rowsRead_(rowsRead) {
        refresh();
    }
    std::shared_ptr<const HistorySnapshot> latest() const override { return latest_; }
    void refresh() override {
        auto snapshot = std::make_shared<HistorySnapshot>(record_.read(rowsRead_));
        snapshot->read = ++reads_;
        latest_ = std::move(snapshot);
    }

private:
    const InMemoryRecord& record_;
    std::size_t rowsRead_;
    std::uint64_t reads_ = 0;
    std::shared_ptr<const HistorySnapshot> latest_;
};

}  // namespace kutyapik::testing
