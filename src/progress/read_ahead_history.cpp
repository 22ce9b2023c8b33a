#include "read_ahead_history.h"

#include <utility>

namespace kutyapik {

ReadAheadHistory::ReadAheadHistory(std::function<HistorySnapshot()> read)
    : read_(std::move(read)), latest_(std::make_shared<const HistorySnapshot>()) {
    thread_ = std::thread([this] { run(); });
}

ReadAheadHistory::~ReadAheadHistory() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_one();
    thread_.join();
}

std::shared_ptr<const HistorySnapshot> ReadAheadHistory::latest() const {
    const std::lock_guard lock(mutex_);
    return latest_;
}

void ReadAheadHistory::refresh() {
    {
        const std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    asked_.notify_one();
}

void ReadAheadHistory::run() {
    std::uint64_t reads = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            asked_.wait(lock, [this] { return wanted_ || stopping_; });
            if (stopping_) {
                return;
            }
            wanted_ = false;
        }
        auto snapshot = std::make_shared<HistorySnapshot>(read_());
        snapshot->read = ++reads;
        const std::lock_guard lock(mutex_);
        latest_ = std::move(snapshot);
    }
}

}  // namespace kutyapik
