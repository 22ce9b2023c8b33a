#pragma once

// The record of play as the program keeps it: rows handed over by the game go through a queue to
// a thread of their own, which writes each one to the record file and commits it. Nothing on the
// game's side ever waits for the disk; a file that cannot be written costs the record, never the
// game: the problem is said once on the problem report, and the game plays on.

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "problem_report.h"
#include "record_of_play.h"
#include "worker.h"

namespace kutyapik {

class RecordWriter final : public RecordOfPlay {
public:
    struct Options {
        // Milliseconds since 1970, UTC, as a row is handed over: the time of its end.
        std::function<std::int64_t()> utcNow;
        // Called on the writer's thread after each row is committed, with the number of rows
        // committed so far in this run.
        std::function<void(std::int64_t)> committed;
        // How long to wait before writing again after a passing problem (a lock, a full disk).
        std::chrono::milliseconds retryAfter{5000};
        // Rows kept while the file cannot be written; older ones go first beyond this.
        std::size_t mostWaiting = 100'000;
    };

    // Starts the thread, which opens `path` (making its folder) at once. `problems` must outlive
    // the writer. Without a thread the record is given up at once, as for a file that cannot be
    // used: said once on `problems`, and the game plays on. `startThread` starts it (the worker's
    // own way when empty; tests make it fail).
    RecordWriter(QString path, ProblemReport& problems, Options options,
                 Worker::ThreadStart startThread = {});
    // Lets the thread write what is queued, waiting at most `finishWithin` in all; a thread
    // stuck in the disk is left behind, so the program still ends in time.
    ~RecordWriter() override;
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void add(const CharacterRow& row) override;
    // Rows handed over from now on are the child `profile`'s; those handed over before keep the
    // profile they were handed over with. Never waits for the disk, as add() does not.
    void setProfile(std::int64_t profile);

    // Why the record cannot be kept, for as long as it cannot; nothing while all is well.
    std::optional<std::string> problem() const;
    // The file cannot be used for the rest of the run: rows handed over now are let go.
    bool givenUp() const;

    static constexpr std::chrono::milliseconds finishWithin{600};

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::function<std::int64_t()> utcNow_;
    Worker thread_;
};

}  // namespace kutyapik
