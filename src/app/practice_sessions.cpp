/*
 * Gates each recorded session on a history read numbered above the last one used, with make()
 * asking for that read and readyNow() polling the same counter.
 */
#include "practice_sessions.h"

#include <utility>

#include "record_history.h"

namespace kutyapik {

PracticeSessions::PracticeSessions(QString recordPath, Clocks clocks)
    : recordPath_(std::move(recordPath)), clocks_(std::move(clocks)) {}

std::optional<PracticeSession> PracticeSessions::make() {
    FactBook book;
    if (!recordPath_.isEmpty()) {
        const std::int64_t profile = clocks_.profile();
        if (!history_ || followed_ != profile) {
            history_ = recordHistory(recordPath_, profile);  // its first read starts now
            followed_ = profile;
            // Reads counted in another child's history say nothing about this one; from zero, a
            // read numbered 1 already passes.
            readUsed_ = 0;
        } else if (!waiting_) {
            // Skipped while a session waits, so calling again before the read arrives does not ask
            // for another.
            history_->refresh();
        }
        const std::shared_ptr<const HistorySnapshot> snapshot = history_->latest();
        if (snapshot->read <= readUsed_) {
            waiting_ = true;
            return std::nullopt;
        }
        readUsed_ = snapshot->read;
        book = snapshot->facts;
    }
    waiting_ = false;
    return PracticeSession(std::move(book), clocks_.today(), clocks_.gameMs(), clocks_.seed());
}

bool PracticeSessions::readyNow() {
    return waiting_ && history_ && history_->latest()->read > readUsed_;
}

}  // namespace kutyapik
