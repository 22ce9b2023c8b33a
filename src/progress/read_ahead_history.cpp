/*
 * Runs one loop on the worker: wait until a read is wanted, read, publish the result. The mutex
 * guards the wanted flag and the pointer to the latest snapshot; a published snapshot is const, so
 * holders of an older one are not disturbed.
 */
#include "read_ahead_history.h"

#include <utility>

namespace kutyapik {

ReadAheadHistory::ReadAheadHistory(std::function<HistorySnapshot()> read)
    : read_(std::move(read)), latest_(std::make_shared<const HistorySnapshot>()) {
    if (!worker_.post([this](std::stop_token stop) { run(stop); })) {
        auto unread = std::make_shared<HistorySnapshot>();
        unread->problem = "the history cannot be read: " + worker_.startFailure().value_or("");
        latest_ = std::move(unread);
    }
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

void ReadAheadHistory::run(const std::stop_token& stop) {
    std::uint64_t reads = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // False means a stop was requested with no read wanted. The flag starts out true, so
            // the first pass does not wait.
            if (!asked_.wait(lock, stop, [this] { return wanted_; })) {
                return;  // the history is going
            }
            // Cleared before reading, so a refresh during the read sets it again and brings
            // another.
            wanted_ = false;
        }
        // Read without the lock, so latest() is not held up by it.
        auto snapshot = std::make_shared<HistorySnapshot>(read_());
        snapshot->read = ++reads;
        const std::lock_guard lock(mutex_);
        latest_ = std::move(snapshot);
    }
}

}  // namespace kutyapik
