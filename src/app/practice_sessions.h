#pragma once

// The practice sessions of whoever plays: each made from that child's history as read, off the
// window's thread, after the session was asked for, so that it knows what the last one taught.
// The history is read first when a child first asks for practice (the two modes never need it,
// so no start pays for it). A session asked for waits for its read, a fraction of a second: the
// program asks readyNow() as the clock ticks and asks again. Without a record (--no-record, no
// data folder) every session starts from what the child answers in it.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "practice_history.h"
#include "practice_session.h"

namespace kutyapik {

class PracticeSessions {
public:
    struct Clocks {
        std::function<std::int64_t()> profile;  // the child playing now
        std::function<std::int64_t()> today;    // that child's calendar day
        std::function<std::int64_t()> gameMs;   // the game's clock
        std::function<std::uint64_t()> seed;
    };
    // `recordPath` empty: no record.
    PracticeSessions(QString recordPath, Clocks clocks);

    // A session for the child playing now, or nothing while that child's history is being read
    // for it (until readyNow()).
    std::optional<PracticeSession> make();
    // The read a session waits for has come in: make() now makes it.
    bool readyNow();

private:
    const QString recordPath_;
    Clocks clocks_;
    std::unique_ptr<PracticeHistory> history_;
    std::int64_t followed_ = 0;
    std::uint64_t readUsed_ = 0;  // the read the last session was made of
    bool waiting_ = false;
};

}  // namespace kutyapik
