/*
 * Rows pass from the game's thread to the disk through a queue in `Shared`, which the RecordWriter
 * and the thread's job own together. The job, run(), opens the store and writes the rows from the
 * front one at a time, letting go of the mutex around the disk work so that add() does not wait
 * for it. A passing problem leaves the rows queued for another round; a lasting one ends the
 * writing and empties the queue. The destructor sets `stopping` and waits a bounded time for the
 * job to end.
 */
#include "record_writer.h"

#include <QFileInfo>
#include <utility>

#include "record_store.h"

namespace kutyapik {

struct RecordWriter::Shared {
    // The time and the profile are fixed as the row is handed over, so a row written late still
    // carries the values of its own moment.
    struct Pending {
        CharacterRow row;
        std::int64_t endedAtUtcMs;
        std::int64_t profile;
    };

    QString path;
    ProblemReport& problems;
    Options options;

    // Guards the fields below it. It is not recursive, and say(), allWell() and problemWasSaid()
    // lock it themselves, so run() calls them with the lock released.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Pending> queue;
    std::int64_t profile = kFirstProfile;
    bool stopping = false;
    std::optional<std::string> problem;
    bool gaveUp = false;

    Shared(QString filePath, ProblemReport& problemReport, Options writerOptions)
        : path(std::move(filePath)), problems(problemReport), options(std::move(writerOptions)) {}

    std::string subject() const {
        return "record " + QFileInfo(path).absoluteFilePath().toStdString();
    }

    void say(const StoreProblem& found) {
        problems.report(subject(), found.text + (found.lasting ? "; playing on without a record"
                                                               : "; will try again"));
        const std::lock_guard lock(mutex);
        problem = found.text;
        // Once true it stays true: a later passing problem cannot take back a lasting one, and
        // allWell() leaves it alone.
        gaveUp = gaveUp || found.lasting;
    }

    void allWell() {
        problems.resolved(subject());
        const std::lock_guard lock(mutex);
        problem.reset();
    }

    // The thread's whole life: open, then write what comes until asked to stop.
    void run() {
        // Made, used and destroyed on this thread, as a Qt SQL connection has to be.
        std::unique_ptr<RecordStore> store;
        bool givenUp = false;
        std::int64_t committed = 0;
        std::unique_lock lock(mutex);
        for (;;) {
            // After a passing problem in opening, the store is empty and `givenUp` is false, so
            // each new round tries to open the file again.
            if (!givenUp && (!store || !store->isOpen())) {
                lock.unlock();
                store = std::make_unique<RecordStore>(path);
                const auto openProblem = store->open(RecordStore::Access::ReadWrite);
                if (openProblem) {
                    say(*openProblem);
                    givenUp = openProblem->lasting;
                    store.reset();
                }
                lock.lock();
            }
            while (store && !queue.empty()) {
                // A copy, because add() may change the queue while the lock is released for the
                // write.
                const Pending next = queue.front();
                lock.unlock();
                const auto addProblem = store->add(next.row, next.endedAtUtcMs, next.profile);
                if (addProblem) {
                    say(*addProblem);
                    if (addProblem->lasting) {
                        givenUp = true;
                        store.reset();
                    }
                    lock.lock();
                    // Nothing is popped here. After a passing problem the store stays open, and
                    // the next round goes straight on to the rows.
                    break;
                }
                if (problemWasSaid()) {
                    allWell();
                }
                ++committed;
                // Called with the mutex released, so a callback that asks problem() or givenUp()
                // does not deadlock.
                if (options.committed) {
                    options.committed(committed);
                }
                lock.lock();
                queue.pop_front();
            }
            if (givenUp) {
                // The thread lives on after giving up, and empties the queue again each time add()
                // wakes it, so rows do not pile up.
                queue.clear();
            }
            // Without a store there is nothing to finish with, so a stop ends the loop even with
            // rows waiting.
            if (stopping && (queue.empty() || !store)) {
                break;
            }
            if (queue.empty() || givenUp) {
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
            } else {
                // A passing problem: the rows wait, and so does the writer, unless told to stop.
                wake.wait_for(lock, options.retryAfter, [this] { return stopping; });
                if (stopping) {
                    break;
                }
            }
        }
        // Closing the store may touch the disk, so the mutex is released first.
        lock.unlock();
        store.reset();
    }

    bool problemWasSaid() {
        const std::lock_guard lock(mutex);
        return problem.has_value();
    }
};

// `Shared` gets a copy of `options`; that is why `utcNow` can still be moved from it on the next
// line.
RecordWriter::RecordWriter(QString path, ProblemReport& problems, Options options,
                           Worker::ThreadStart startThread)
    : shared_(std::make_shared<Shared>(std::move(path), problems, options)),
      utcNow_(std::move(options.utcNow)),
      thread_("kutyapik-record", std::move(startThread)) {
    // The job owns its share of the state: a thread stuck in the disk at the end is left behind.
    if (thread_.post([shared = shared_](std::stop_token) { shared->run(); })) {
        return;
    }
    shared_->say(StoreProblem{true, "the thread that writes it cannot be started (" +
                                        thread_.startFailure().value_or("") + ")"});
    const std::lock_guard lock(shared_->mutex);
    shared_->queue.clear();
}

RecordWriter::~RecordWriter() {
    {
        const std::lock_guard lock(shared_->mutex);
        // Set under the mutex, so the thread cannot miss it between testing its wait condition and
        // falling asleep.
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
    // Not a stop request: the rows queued are still written, within the bound.
    thread_.joinWithin(finishWithin);
}

void RecordWriter::add(const CharacterRow& row) {
    // Read before locking, so the clock function runs outside the mutex. Without one the row is
    // dated 0, the start of 1970.
    const std::int64_t now = utcNow_ ? utcNow_() : 0;
    const std::lock_guard lock(shared_->mutex);
    if (shared_->gaveUp && !thread_.started()) {
        return;  // nobody would ever write it
    }
    if (shared_->queue.size() >= shared_->options.mostWaiting) {
        shared_->queue.pop_front();
    }
    shared_->queue.push_back({row, now, shared_->profile});
    shared_->wake.notify_one();
}

void RecordWriter::setProfile(std::int64_t profile) {
    const std::lock_guard lock(shared_->mutex);
    shared_->profile = profile;
}

// A passing problem shows in problem() only; this stays false for it.
bool RecordWriter::givenUp() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->gaveUp;
}

std::optional<std::string> RecordWriter::problem() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->problem;
}

}  // namespace kutyapik
