/*
 * Counts played rows into tallies for one span of days: per day, per sum, per wrong answer and as
 * a trend. Counts come in either as whole rows through add(), which checks the span and splits a
 * row over the narrower adders, or as ready counts through those adders directly. tallies() then
 * derives the rest without changing the book: sums split into missed and never missed, totals per
 * operand, and turns for the sums that stay in the shortened list.
 */
#include "report_tallies.h"

#include <algorithm>
#include <limits>

#include "counts.h"

namespace kutyapik {

namespace {

SumKey keyOf(const SumTally& sum) {
    return SumKey{sum.mode, sum.number, sum.operand, sum.answer};
}

}  // namespace

std::int64_t firstDayOf(ReportSpan span, std::int64_t today) {
    switch (span) {
        case ReportSpan::Today:
            return today;
        case ReportSpan::SevenDays:
            // Both ends count: with today 100 the span is days 94 to 100, seven in all.
            return today - 6;
        case ReportSpan::ThirtyDays:
            return today - 29;
        case ReportSpan::Everything:
            break;
    }
    return std::numeric_limits<std::int64_t>::min();
}

bool endedInPlay(const CharacterRow& row) {
    return row.outcome != Outcome::Replaced;
}

bool endedOnItsSum(const CharacterRow& row) {
    // The answer is checked against the row's own numbers: 7 - 3 counts only with answer 4, and a
    // row holding any other answer is left out of the sums.
    const int sum =
        row.mode == PlayMode::Addition ? row.number + row.operand : row.number - row.operand;
    return row.seen && endedInPlay(row) && row.answer == sum;
}

namespace {

TrendBook trendOf(ReportSpan span, std::int64_t today) {
    // This must come before the subtraction below: the first day of Everything is the lowest
    // int64, and taking it from today would overflow.
    if (span == ReportSpan::Everything) {
        return TrendBook::ofWeeks(today);
    }
    return TrendBook::ofDays(today - firstDayOf(span, today) + 1, today);
}

}  // namespace

TallyBook::TallyBook(ReportSpan span, std::int64_t today)
    : firstDay_(firstDayOf(span, today)), today_(today), trend_(trendOf(span, today)) {}

void TallyBook::add(const CharacterRow& row, std::int64_t day) {
    if (!inSpan(day) || !endedInPlay(row)) {
        return;
    }
    const bool saved = row.outcome == Outcome::Saved;
    // A character never steered counts both as lost and as never steered, so the third count is a
    // part of the second and must not be added to it.
    addDay(day, saved ? 1 : 0, saved ? 0 : 1, row.outcome == Outcome::NeverSteered ? 1 : 0);
    // A character the child never steered is no answer, right or wrong: it shows where it was
    // dropped, not what the child thought. Its day counts it lost all the same.
    if (!endedOnItsSum(row) || row.outcome == Outcome::NeverSteered) {
        return;
    }
    const SumKey sum{row.mode, row.number, row.operand, row.answer};
    addSumOnDay(sum, day, 1, saved ? 0 : 1);
    if (row.answerMs) {
        addAnswerTimes(day, *row.answerMs, 1);
    }
    // Once the span is checked above, the ghost can be counted without its day.
    if (row.outcome == Outcome::Missed && row.ghostPassed) {
        addAnswer(sum, *row.ghostPassed, 1);
    }
}

void TallyBook::addDay(std::int64_t day, std::int64_t saved, std::int64_t lost,
                       std::int64_t neverSteered) {
    if (!inSpan(day)) {
        return;
    }
    DayTally& tally = days_[day];
    tally.day = day;
    tally.saved = addCounts(tally.saved, countOf(saved));
    tally.lost = addCounts(tally.lost, countOf(lost));
    tally.neverSteered = addCounts(tally.neverSteered, countOf(neverSteered));
    trend_.addPlayed(day);
}

TallyBook::Counts& TallyBook::countSum(const SumKey& sum, std::int64_t played,
                                       std::int64_t missed) {
    Counts& counts = sums_[sum];
    // Misses are raised first because the line below uses them as the floor for played: with 2
    // played and 2 missed, adding 0 played and 1 missed gives 3 and 3. The subtractions of missed
    // from played in tallies() rely on this.
    counts.missed = addCounts(counts.missed, countOf(missed));
    // A sum is never missed more often than it was played, whatever a record says.
    counts.played = std::max(addCounts(counts.played, countOf(played)), counts.missed);
    return counts;
}

// Counts without a day reach the totals only, neither the sum's days nor the trend, and are not
// checked against the span.
void TallyBook::addSum(const SumKey& sum, std::int64_t played, std::int64_t missed) {
    countSum(sum, played, missed);
}

void TallyBook::addSumOnDay(const SumKey& sum, std::int64_t day, std::int64_t played,
                            std::int64_t missed) {
    if (!inSpan(day)) {
        return;
    }
    countSum(sum, played, missed).days.add(day, played, missed);
    trend_.addPlayed(day);
    trend_.addSums(sum.mode, day, played, missed);
}

void TallyBook::addAnswerTimes(std::int64_t day, std::int64_t answerMs, std::int64_t times) {
    if (inSpan(day)) {
        trend_.addAnswerTimes(day, answerMs, countOf(times));
    }
}

// No day is given, so the span is not checked here; a caller must leave out answers from other
// days itself.
void TallyBook::addAnswer(const SumKey& sum, int ghost, std::int64_t times) {
    std::int64_t& answered = answers_[{sum, ghost}];
    answered = addCounts(answered, countOf(times));
}

std::vector<SumTally> TallyBook::sumTallies() const {
    std::vector<SumTally> sums;
    sums.reserve(sums_.size());
    for (const auto& [key, counts] : sums_) {
        sums.push_back(SumTally{key.mode, key.number, key.operand, key.answer, counts.played,
                                counts.missed, std::nullopt});
    }
    // Of answers given equally often, the lowest ghost is named: the answers lie in the order of
    // their sums, then of their ghosts.
    std::vector<std::int64_t> mostTimes(sums.size(), 0);
    for (const auto& [answer, times] : answers_) {
        const auto& [key, ghost] = answer;
        // The binary search needs sums in SumKey order, which holds because they were copied in
        // the order of sums_; sorting them before this loop would break it.
        const auto sum =
            std::lower_bound(sums.begin(), sums.end(), key,
                             [](const SumTally& s, const SumKey& k) { return keyOf(s) < k; });
        if (sum == sums.end() || keyOf(*sum) != key) {
            continue;  // an answer to a sum not played in the span
        }
        std::int64_t& most = mostTimes[static_cast<std::size_t>(sum - sums.begin())];
        // Strictly more, so a tie keeps the earlier ghost: with ghosts 4 and 9 given 3 times each,
        // 4 stays. A ghost counted 0 times is never named.
        if (times > most) {
            most = times;
            sum->mostOftenPutOn = ghost;
        }
    }
    return sums;
}

ProgressTallies TallyBook::tallies() const {
    ProgressTallies tallies;
    tallies.days.reserve(days_.size());
    for (const auto& [day, tally] : days_) {
        tallies.days.push_back(tally);
    }
    std::map<std::pair<PlayMode, int>, OperandTally> operands;
    for (const SumTally& sum : sumTallies()) {
        OperandTally& operand = operands[{sum.mode, sum.operand}];
        operand.mode = sum.mode;
        operand.operand = sum.operand;
        // Operand totals take in every sum here, before the most missed are cut to the number
        // shown.
        operand.played = addCounts(operand.played, sum.played);
        operand.saved = addCounts(operand.saved, sum.played - sum.missed);
        (sum.missed > 0 ? tallies.mostMissed : tallies.neverMissed).push_back(sum);
    }
    for (const auto& [key, operand] : operands) {
        tallies.operands.push_back(operand);
    }
    // The most misses first; of equal misses, the larger share missed, then the sum's order.
    std::stable_sort(tallies.mostMissed.begin(), tallies.mostMissed.end(),
                     [](const SumTally& a, const SumTally& b) {
                         if (a.missed != b.missed) {
                             return a.missed > b.missed;
                         }
                         // With 3 misses each, a sum played 4 times comes before one played 10
                         // times; the stable sort leaves full ties in sum order.
                         return largerShare(a.missed, a.played, b.missed, b.played);
                     });
    if (tallies.mostMissed.size() > kMostMissedShown) {
        tallies.mostMissed.resize(kMostMissedShown);
    }
    tallies.trend = trend_.points();
    // Runs after the sort and the cut, so turns cover only the sums kept and follow their order.
    tallies.turns = turnsOf(tallies.mostMissed);
    for (const DayTally& day : tallies.days) {
        tallies.neverSteered = addCounts(tallies.neverSteered, day.neverSteered);
    }
    return tallies;
}

std::vector<SumTurn> TallyBook::turnsOf(const std::vector<SumTally>& sums) const {
    std::vector<SumTurn> turns;
    for (const SumTally& sum : sums) {
        const auto counts = sums_.find(keyOf(sum));
        const std::optional<TurnSides> sides =
            counts == sums_.end() ? std::nullopt : counts->second.days.turn();
        // A sum without two sides to compare is skipped, so the result can be shorter than the
        // list given.
        if (!sides) {
            continue;
        }
        const auto answered = [](const TriesOnDays& side) {
            // Misses become right answers here: 8 played with 2 missed gives 8 and 6.
            return AnswerCount{side.played, side.played - side.missed};
        };
        turns.push_back(SumTurn{keyOf(sum), sides->first.from, sides->first.to,
                                answered(sides->first), sides->last.from, sides->last.to,
                                answered(sides->last)});
    }
    return turns;
}

// Adds up saved and lost only; the total's day and neverSteered keep their defaults.
DayTally totalOf(const std::vector<DayTally>& days) {
    DayTally total;
    for (const DayTally& day : days) {
        total.saved = addCounts(total.saved, day.saved);
        total.lost = addCounts(total.lost, day.lost);
    }
    return total;
}

}  // namespace kutyapik
