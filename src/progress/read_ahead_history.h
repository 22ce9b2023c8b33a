#pragma once

// A history read ahead on a thread of its own: the first read starts at once, each refresh asks
// for another, and latest() hands out the snapshot read last without waiting. Asks made while a
// read runs come to one more read. Destroying it waits for a read under way (the record's reads
// are bounded: kHistoryRowsRead rows, a short wait for a lock). Where no thread can be started,
// the snapshot stays empty and its problem says why.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

#include "practice_history.h"
#include "worker.h"

namespace kutyapik {

class ReadAheadHistory final : public PracticeHistory {
public:
    // `read` runs on the history's thread, one read at a time; its snapshot's `read` count is
    // set by the history.
    explicit ReadAheadHistory(std::function<HistorySnapshot()> read);
    ~ReadAheadHistory() override = default;
    ReadAheadHistory(const ReadAheadHistory&) = delete;
    ReadAheadHistory& operator=(const ReadAheadHistory&) = delete;

    std::shared_ptr<const HistorySnapshot> latest() const override;
    void refresh() override;

private:
    void run(const std::stop_token& stop);

    std::function<HistorySnapshot()> read_;
    mutable std::mutex mutex_;
    std::condition_variable_any asked_;
    std::shared_ptr<const HistorySnapshot> latest_;
    bool wanted_ = true;
    // Last: ended (stopped and joined) before the state its job reads goes.
    Worker worker_{"kutyapik-history"};
};

}  // namespace kutyapik
