/*
 * Keeps at most one open fall in flight_, fills in its row as events arrive and passes the row on
 * when the fall ends. The event methods change an open fall and do nothing without one. Each
 * ending takes the flight out of flight_ before end() stamps outcome and duration, so the same
 * flight cannot be recorded twice.
 */
#include "flight_recorder.h"

#include <utility>

namespace kutyapik {

namespace {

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
    replaced(nowMs);
    flight_ = Flight{.row = rowOf(facts, seen), .startMs = nowMs};
}

void FlightRecorder::shown() {
    if (flight_) {
        flight_->row.seen = true;
    }
}

void FlightRecorder::steered() {
    if (flight_) {
        flight_->row.steered = true;
    }
}

void FlightRecorder::judged(int operand, int answer) {
    if (flight_) {
        // Overwrites the values of the call before, so the row ends with the last judgement.
        flight_->row.operand = operand;
        flight_->row.answer = answer;
    }
}

void FlightRecorder::passedGhostRow(std::optional<int> ghost) {
    // The ghost may itself be empty, so passedRow, not ghostPassed, tells that the first call has
    // come.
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
        // A moved-from optional still holds a value; without the reset following() would stay true
        // and the next begin() would record this fall again.
        flight_.reset();
        return flight;
    }
    return Flight{.row = rowOf(facts, false), .startMs = nowMs};
}

void FlightRecorder::saved(const CharacterFacts& facts, std::int64_t nowMs) {
    end(flightOrUnfollowed(facts, nowMs), Outcome::Saved, nowMs);
}

void FlightRecorder::lost(const CharacterFacts& facts, std::int64_t nowMs) {
    Flight flight = flightOrUnfollowed(facts, nowMs);
    // Read before the flight is moved into end().
    const Outcome outcome = flight.row.steered ? Outcome::Missed : Outcome::NeverSteered;
    end(std::move(flight), outcome, nowMs);
}

void FlightRecorder::replaced(std::int64_t nowMs) {
    if (!flight_) {
        return;
    }
    Flight flight = std::move(*flight_);
    flight_.reset();
    end(std::move(flight), Outcome::Replaced, nowMs);
}

void FlightRecorder::end(Flight flight, Outcome outcome, std::int64_t nowMs) {
    flight.row.outcome = outcome;
    // A fall begun at 1000 and ended at 3400 gives 2400.
    flight.row.flightMs = nowMs - flight.startMs;
    if (record_) {
        record_->add(flight.row);
    }
}

}  // namespace kutyapik
