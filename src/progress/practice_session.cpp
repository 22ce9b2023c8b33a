#include "practice_session.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace kutyapik {
namespace {

// A soon return comes after one or two other facts; the later one four to seven others after
// the miss.
constexpr int kSoonAfter = 2;
constexpr int kSoonSpread = 2;
constexpr int kLaterAfter = 5;
constexpr int kLaterSpread = 4;
// Misses of one fact in a session after which it is not asked again in that session while
// anything else can be.
constexpr std::uint8_t kMissesBeforeRest = 3;
// Known or due facts answered for each fact being learnt.
constexpr int kKnownPerLearning = 2;
constexpr int kPlacementPerFamily = 2;
// The returns and placement a session keeps room for before it would grow them.
constexpr std::size_t kReservedReturns = 64;

using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
constexpr std::int64_t kNoDay = std::numeric_limits<std::int64_t>::max();

// The best fact of a kind seen in one pass over the facts: least key wins.
struct Best {
    std::optional<std::size_t> fact;
    Key key{};

    void offer(std::size_t candidate, const Key& candidateKey) {
        if (!fact || candidateKey < key) {
            fact = candidate;
            key = candidateKey;
        }
    }
};

}  // namespace

PracticeSession::PracticeSession(FactBook book, std::int64_t today, std::int64_t startMs,
                                 std::uint64_t seed, PracticeLimits limits)
    : book_(std::move(book)),
      today_(today),
      startMs_(startMs),
      nowMs_(startMs),
      limits_(limits),
      randomState_(seed) {
    for (auto& order : tieOrder_) {
        order = static_cast<std::uint32_t>(random() >> 32);
    }
    lastAnswered_.fill(-1);
    returns_.reserve(kReservedReturns);

    // Two facts of every family the record says little of: the first of each family, then the
    // second, so that a placement cut short still spans the families.
    std::array<std::array<std::optional<std::size_t>, kPlacementPerFamily>, kFamilyCount> asked{};
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        const auto familyName = static_cast<FactFamily>(family);
        int wanted = kPlacementPerFamily - book_.answersIn(familyName);
        std::size_t slot = 0;
        for (const Fact& fact : typicalFactsOf(familyName)) {
            if (wanted > 0 && !book_.answered(fact)) {
                asked[family][slot++] = indexOf(fact);
                --wanted;
            }
        }
    }
    const auto most = static_cast<std::size_t>(std::max(limits_.placementFacts, 0));
    placement_.reserve(std::min(most, kFamilyCount * kPlacementPerFamily));
    for (std::size_t slot = 0; slot < kPlacementPerFamily; ++slot) {
        for (const auto& family : asked) {
            if (family[slot] && placement_.size() < most) {
                placement_.push_back(*family[slot]);
            }
        }
    }
}

Fact PracticeSession::next() {
    if (!current_ || currentEnded_) {
        current_ = choose();
        currentEnded_ = false;
        if (current_->source == Source::New && !givenAsNew_[current_->fact]) {
            givenAsNew_[current_->fact] = true;
            ++newGiven_;
        }
    }
    return everyFact()[current_->fact];
}

void PracticeSession::ended(Outcome outcome, std::int64_t nowMs) {
    if (!current_ || currentEnded_) {
        return;
    }
    currentEnded_ = true;
    nowMs_ = nowMs;
    const Choice given = *current_;
    const int drop = drops_++;
    lastDropped_[1] = lastDropped_[0];
    lastDropped_[0] = given.fact;

    const bool answered = outcome == Outcome::Saved || outcome == Outcome::Missed;
    endReturn(given, answered);
    endPlacement(given, answered);
    if (!answered) {
        return;
    }
    const bool saved = outcome == Outcome::Saved;
    ++answered_;
    saved_ += saved ? 1 : 0;
    book_.answer(everyFact()[given.fact], saved, today_);
    lastAnswered_[given.fact] = drop;
    if (given.source == Source::Known) {
        ++knownAnswered_;
    } else if (given.source != Source::Placement) {
        ++learningAnswered_;
    }
    if (!saved) {
        std::erase_if(returns_, [&](const Return& pending) { return pending.fact == given.fact; });
        // A sum missed again and again only tires the child: after its third miss it rests until
        // the next session, still being learnt.
        if (++missesThisSession_[given.fact] < kMissesBeforeRest) {
            scheduleReturns(given.fact, drop);
        }
    }
}

bool PracticeSession::over() const {
    return answered_ >= limits_.facts || nowMs_ - startMs_ >= limits_.playMs;
}

std::optional<Fact> PracticeSession::current() const {
    if (!current_) {
        return std::nullopt;
    }
    return everyFact()[current_->fact];
}

bool PracticeSession::placing() const {
    return current_ && current_->source == Source::Placement;
}

int PracticeSession::answeredCount() const {
    return answered_;
}
int PracticeSession::savedCount() const {
    return saved_;
}
int PracticeSession::newFactsIntroduced() const {
    return newGiven_;
}
const FactBook& PracticeSession::book() const {
    return book_;
}

PracticeSession::Choice PracticeSession::choose() {
    if (auto back = chooseReturn()) {
        return *back;
    }
    if (auto placed = choosePlacement()) {
        return *placed;
    }
    return chooseRegular();
}

std::optional<PracticeSession::Choice> PracticeSession::chooseReturn() const {
    // A soon return on its last drop first, then a later one on its last; then the soon ones,
    // then the later ones, each the one due soonest first. A soon return waits for a later one
    // at most until its own last drop, and only one soon return has each last drop (one miss a
    // drop), so every soon one comes in time.
    const Return* best = nullptr;
    const auto rank = [this](const Return& pending) {
        const bool last = pending.deadline <= drops_;
        return std::tuple(pending.soon ? (last ? 0 : 2) : (last ? 1 : 3), pending.deadline,
                          pending.releaseDrop);
    };
    for (const Return& pending : returns_) {
        if (pending.releaseDrop > drops_ || justDropped(pending.fact)) {
            continue;
        }
        if (best == nullptr || rank(pending) < rank(*best)) {
            best = &pending;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return Choice{best->fact, Source::Return, best->soon};
}

std::optional<PracticeSession::Choice> PracticeSession::choosePlacement() const {
    for (const std::size_t fact : placement_) {
        if (!justDropped(fact)) {
            return Choice{fact, Source::Placement};
        }
    }
    return std::nullopt;
}

PracticeSession::Choice PracticeSession::chooseRegular() const {
    std::array<bool, kFactCount> returning{};
    for (const Return& pending : returns_) {
        returning[pending.fact] = true;
    }
    Best learning;
    Best known;
    Best fresh;
    bool learningInBook = false;
    for (std::size_t index = 0; index < kFactCount; ++index) {
        const FactState state = book_.stateAt(index, today_);
        learningInBook = learningInBook || state == FactState::Learning;
        if (returning[index] || justDropped(index) || resting(index)) {
            continue;
        }
        const std::int64_t tie = tieOrder_[index];
        const std::int64_t last = lastAnswered_[index];
        switch (state) {
            case FactState::Learning:
                learning.offer(index, {last, tie, 0, 0});
                break;
            case FactState::Due:
            case FactState::Known:
                // A fact answered this session waits behind those not asked yet: it was just
                // seen, whatever day it is due.
                known.offer(index,
                            {last >= 0 ? 1 : 0, book_.dueDayAt(index).value_or(kNoDay), last, tie});
                break;
            case FactState::New:
                // One given as new and never steered is the one introduced again.
                fresh.offer(index, {givenAsNew_[index] ? 0 : 1,
                                    static_cast<std::int64_t>(familyOfIndex(index)), tie, 0});
                break;
        }
    }
    const bool mayIntroduce =
        fresh.fact && (newGiven_ < limits_.newFacts || givenAsNew_[*fresh.fact]);
    const bool learningTurn = learningAnswered_ * kKnownPerLearning < knownAnswered_;

    if (learningTurn && learning.fact) {
        return {*learning.fact, Source::Learning};
    }
    if (learningTurn && !learningInBook && mayIntroduce) {
        return {*fresh.fact, Source::New};
    }
    if (known.fact) {
        return {*known.fact, Source::Known};
    }
    if (learning.fact) {
        return {*learning.fact, Source::Learning};
    }
    if (!learningInBook && mayIntroduce) {
        return {*fresh.fact, Source::New};
    }

    // Little can be asked: a fact kept for a return, one answered, a new one while the session
    // may introduce one (though another is being learnt), the one just dropped (never a third
    // time in a row), and last a new fact past the session's few.
    Best fallback;
    for (std::size_t index = 0; index < kFactCount; ++index) {
        if (thirdInARow(index)) {
            continue;
        }
        const bool introducible = newGiven_ < limits_.newFacts || givenAsNew_[index];
        const int rank = justDropped(index)                           ? 4
                         : returning[index]                           ? 1
                         : book_.answeredAt(index) && !resting(index) ? 2
                         : introducible                               ? 3
                                                                      : 5;
        fallback.offer(index, {rank, lastAnswered_[index], tieOrder_[index], 0});
    }
    const std::size_t fact = fallback.fact.value_or(0);
    switch (book_.stateAt(fact, today_)) {
        case FactState::New:
            return {fact, Source::New};
        case FactState::Learning:
            return {fact, Source::Learning};
        default:
            return {fact, Source::Known};
    }
}

bool PracticeSession::justDropped(std::size_t fact) const {
    return lastDropped_[0] == fact;
}

bool PracticeSession::thirdInARow(std::size_t fact) const {
    return lastDropped_[0] == fact && lastDropped_[1] == fact;
}

void PracticeSession::endReturn(const Choice& given, bool answered) {
    if (given.source != Source::Return || !answered) {
        return;  // one never steered stays, to come back after another fact
    }
    const auto done = std::find_if(returns_.begin(), returns_.end(), [&](const Return& pending) {
        return pending.fact == given.fact && pending.soon == given.soonReturn &&
               pending.releaseDrop <= drops_;
    });
    if (done != returns_.end()) {
        returns_.erase(done);
    }
}

void PracticeSession::endPlacement(const Choice& given, bool answered) {
    if (given.source != Source::Placement) {
        return;
    }
    const auto at = std::find(placement_.begin(), placement_.end(), given.fact);
    if (at == placement_.end()) {
        return;
    }
    if (answered) {
        placement_.erase(at);
    } else {
        std::rotate(at, at + 1, placement_.end());  // asked again after the others
    }
}

void PracticeSession::scheduleReturns(std::size_t fact, int missedDrop) {
    const int soon = missedDrop + kSoonAfter + static_cast<int>(random() % kSoonSpread);
    returns_.push_back(Return{fact, soon, missedDrop + kSoonAfter + kSoonSpread - 1, true});
    const int later = missedDrop + kLaterAfter + static_cast<int>(random() % kLaterSpread);
    returns_.push_back(Return{fact, later, missedDrop + kLaterAfter + kLaterSpread - 1, false});
}

bool PracticeSession::resting(std::size_t fact) const {
    return missesThisSession_[fact] >= kMissesBeforeRest;
}

std::uint64_t PracticeSession::random() {
    // splitmix64: small, fast, and the same sequence for the same seed everywhere.
    std::uint64_t z = (randomState_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133cb111ULL;
    return z ^ (z >> 31);
}

}  // namespace kutyapik
