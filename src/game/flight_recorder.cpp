/*
 * Gathers what happens during one character's fall into a single row and hands it to the record of
 * play. A flight is opened by begin, filled in by the event calls, and taken out by saved, lost or
 * replaced, which pass it to end. The event calls do nothing while no flight is open. The answer
 * time is worked out last, since it depends on where the character ended.
 */
#include "flight_recorder.h"

#include <algorithm>
#include <utility>

namespace kutyapik {

namespace {

// A child who turns the character back and forth for a whole fall makes a few hundred runs at the
// fastest key repeat; the first ones hold the answer whenever the child made one early.
constexpr std::size_t kMostSteerRuns = 512;

// Tells whether a key pressed at from leads to the final place, to. From 2000 to an end at 2600,
// Right counts and Left does not; Up never does.
bool towards(SteerDirection direction, float from, float to) {
    switch (direction) {
        case SteerDirection::Left:
            return to < from;
        case SteerDirection::Right:
            return to > from;
        case SteerDirection::Down:
            return to == from;  // already over the place it ends at: straight on
        case SteerDirection::Up:
            break;
    }
    return false;
}

CharacterRow rowOf(const CharacterFacts& facts, bool seen) {
    CharacterRow row;
    row.mode = facts.mode;
    row.number = facts.number;
    row.operand = facts.operand;
    row.answer = facts.answer;
    row.seen = seen;
    return row;
}

}  // namespace

std::optional<PlayMode> FlightRecorder::followedMode() const {
    if (!flight_) {
        return std::nullopt;
    }
    return flight_->row.mode;
}

void FlightRecorder::begin(const CharacterFacts& facts, bool seen, std::int64_t nowMs) {
    // Must come before emplace, which would otherwise destroy a flight still open before its row
    // was written.
    replaced(nowMs);
    flight_.emplace();
    flight_->row = rowOf(facts, seen);
    flight_->startMs = nowMs;
    if (seen) {
        flight_->seenFromMs = nowMs;
    }
}

void FlightRecorder::shown(std::int64_t nowMs) {
    if (flight_) {
        flight_->row.seen = true;
        if (!flight_->seenFromMs) {
            flight_->seenFromMs = nowMs;
        }
    }
}

void FlightRecorder::steered(SteerDirection direction, float leftBefore, float leftAfter,
                             std::int64_t nowMs) {
    if (!flight_) {
        return;
    }
    Flight& flight = *flight_;
    flight.row.steered = true;
    flight.lastLeft = leftAfter;
    const bool sameWay = !flight.runs.empty() && flight.runs.back().direction == direction;
    if (!sameWay && flight.runs.size() < kMostSteerRuns) {
        flight.runs.push_back(SteerRun{direction, leftBefore, nowMs});
    }
}

std::optional<std::int64_t> FlightRecorder::answerTimeOf(const Flight& flight) {
    // Runs are in time order, so the first match is the earliest. With Left begun at 2000, Right
    // at 1500 and an end at 2600, Left fails and Right gives the time.
    for (const SteerRun& run : flight.runs) {
        if (towards(run.direction, run.leftBefore, flight.lastLeft)) {
            // A key pressed before the character was shown counts as 0: steered at 300 and shown
            // at 500 would give -200.
            return std::max<std::int64_t>(0, run.atMs - flight.seenFromMs.value_or(flight.startMs));
        }
    }
    return std::nullopt;
}

void FlightRecorder::judged(int operand, int answer) {
    if (flight_) {
        flight_->row.operand = operand;
        flight_->row.answer = answer;
    }
}

void FlightRecorder::passedGhostRow(std::optional<int> ghost) {
    // The flag marks the first call because ghost may be empty, so ghostPassed alone could not
    // tell a passed row from one not reached.
    if (flight_ && !flight_->passedRow) {
        flight_->passedRow = true;
        flight_->row.ghostPassed = ghost;
    }
}

void FlightRecorder::reachedTheSea() {
    if (flight_) {
        flight_->sinking = true;
    }
}

FlightRecorder::Flight FlightRecorder::flightOrUnfollowed(const CharacterFacts& facts,
                                                          std::int64_t nowMs) {
    if (flight_) {
        Flight flight = std::move(*flight_);
        flight_.reset();
        return flight;
    }
    Flight unfollowed;
    unfollowed.row = rowOf(facts, false);
    unfollowed.startMs = nowMs;
    return unfollowed;
}

void FlightRecorder::saved(const CharacterFacts& facts, std::int64_t nowMs) {
    end(flightOrUnfollowed(facts, nowMs), Outcome::Saved, nowMs);
}

void FlightRecorder::lost(const CharacterFacts& facts, std::int64_t nowMs) {
    Flight flight = flightOrUnfollowed(facts, nowMs);
    const Outcome outcome = flight.row.steered ? Outcome::Missed : Outcome::NeverSteered;
    end(std::move(flight), outcome, nowMs);
}

void FlightRecorder::replaced(std::int64_t nowMs) {
    if (!flight_) {
        return;
    }
    Flight flight = std::move(*flight_);
    // Moving out of an optional leaves it engaged; without the reset, following would stay true
    // and the next begin would end this fall again.
    flight_.reset();
    end(std::move(flight), Outcome::Replaced, nowMs);
}

void FlightRecorder::end(Flight flight, Outcome outcome, std::int64_t nowMs) {
    flight.row.outcome = outcome;
    flight.row.flightMs = nowMs - flight.startMs;
    flight.row.answerMs = answerTimeOf(flight);
    if (record_) {
        record_->add(flight.row);
    }
}

}  // namespace kutyapik
