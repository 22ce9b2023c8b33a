#pragma once

// A history read ahead on a thread of its own: the first read starts at once, each refresh asks
// for another, and latest() hands out the snapshot read last without waiting. Asks made while a
// read runs come to one more read. Destroying it waits for a read under way (the record's reads
// are bounded: kHistoryRowsRead rows, a short wait for a lock).

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "practice_history.h"

namespace kutyapik {

class ReadAheadHistory final : public PracticeHistory {
public:
    // `read` runs on the history's thread, one read at a time; its snapshot's `read` count is
    // set by the history.
    explicit ReadAheadHistory(std::function<HistorySnapshot()> read);
    ~ReadAheadHistory() override;
    ReadAheadHistory(const ReadAheadHistory&) = delete;
    ReadAheadHistory& operator=(const ReadAheadHistory&) = delete;

    std::shared_ptr<const HistorySnapshot> latest() const override;
    void refresh() override;

private:
    void run();

    std::function<HistorySnapshot()> read_;
    mutable std::mutex mutex_;
    std::condition_variable asked_;
    std::shared_ptr<const HistorySnapshot> latest_;
    bool wanted_ = true;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kutyapik
