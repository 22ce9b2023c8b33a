#pragma once

// The parent's report in numbers: what the child played over a span of days, added up per day,
// per sum and per operand, with the sums missed most and those never missed. Qt-free: the record
// on disk hands over what it read, a test hands over rows.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "record_of_play.h"
#include "sum_days.h"
#include "trend.h"

namespace kutyapik {

enum class ReportSpan { Today, SevenDays, ThirtyDays, Everything };

// The first day `span` takes in when it ends on `today` (days since 1970-01-01); the smallest day
// there is for Everything.
std::int64_t firstDayOf(ReportSpan span, std::int64_t today);

struct DayTally {
    std::int64_t day = 0;  // days since 1970-01-01 on the player's calendar
    std::int64_t saved = 0;
    std::int64_t lost = 0;          // every loss, the characters never steered among them
    std::int64_t neverSteered = 0;  // of the lost, those no key ever moved: no answer at all

    friend bool operator==(const DayTally&, const DayTally&) = default;
};

// A sum as the child meets it: "7 + 6 = 13" in addition, "13 - 6 = 7" in subtraction.
struct SumKey {
    PlayMode mode = PlayMode::Addition;
    int number = 0;
    int operand = 0;
    int answer = 0;

    friend auto operator<=>(const SumKey&, const SumKey&) = default;
};

// The first tries of a sum set against its last ones in the span: "2 of 6 right from 3 Nov, 5 of
// 6 since 12 Dec". Each side is whole days, the earliest and the latest, never the same day:
// as many as hold half the sum's tries, six at most (sum_days.h).
struct SumTurn {
    SumKey sum;
    std::int64_t firstFrom = 0;  // the first side's first and last day
    std::int64_t firstTo = 0;
    AnswerCount first;
    std::int64_t lastFrom = 0;
    std::int64_t lastTo = 0;
    AnswerCount last;

    friend bool operator==(const SumTurn&, const SumTurn&) = default;
};

struct SumTally {
    PlayMode mode = PlayMode::Addition;
    int number = 0;
    int operand = 0;
    int answer = 0;
    std::int64_t played = 0;            // characters seen and ended, saved or steered and lost
    std::int64_t missed = 0;            // of them lost
    std::optional<int> mostOftenPutOn;  // the ghost the child steered it onto most often

    friend bool operator==(const SumTally&, const SumTally&) = default;
};

struct OperandTally {
    PlayMode mode = PlayMode::Addition;
    int operand = 0;
    std::int64_t played = 0;
    std::int64_t saved = 0;

    friend bool operator==(const OperandTally&, const OperandTally&) = default;
};

struct ProgressTallies {
    std::vector<DayTally> days;          // days with any save or loss, in order
    std::vector<SumTally> mostMissed;    // up to ten, the most misses first
    std::vector<SumTally> neverMissed;   // sums played and never missed, in order of the sum
    std::vector<OperandTally> operands;  // addition first, then by operand
    // Every day or week of the span in order, played or not, the last one today's. All time
    // begins with the first week played, at most kMostTrendWeeks back.
    std::vector<TrendPoint> trend;
    // Of the sums in mostMissed, in its order, those with enough tries to tell a turn: at least
    // two on each side.
    std::vector<SumTurn> turns;
    std::int64_t neverSteered = 0;  // characters let fall without steering in the span
};

inline constexpr std::size_t kMostMissedShown = 10;

// Whether a row counts towards its sum: the child saw the character end (not replaced, not fallen
// hidden), and it was judged by the sum itself (a subtrahend raised above a falling number sends
// it to ghost 0, which is no sum). Every row that ended counts towards its day. The report's sums
// take of these only the characters the child answered, saved or steered and lost.
bool endedOnItsSum(const CharacterRow& row);
bool endedInPlay(const CharacterRow& row);

// Adds up what happened over one span of days. Rows and per-day counts are taken when their day
// falls in the span (from its first day to today: a day dated later, by a clock once set ahead,
// belongs to no span); the counts of addSum() are taken as the span's own, already added up over
// its days. Whatever the days, the trend holds no more points than its span or kMostTrendWeeks,
// and each sum no more than a dozen days.
class TallyBook {
public:
    TallyBook(ReportSpan span, std::int64_t today);

    // One character, as the record keeps it, whose fall ended on `day`.
    void add(const CharacterRow& row, std::int64_t day);

    // The saves and losses of a whole day, and of the lost those never steered.
    void addDay(std::int64_t day, std::int64_t saved, std::int64_t lost,
                std::int64_t neverSteered = 0);
    // How often the child played `sum` in the span and missed it, on no day in particular: it
    // counts towards the sum, not the trend nor the turn.
    void addSum(const SumKey& sum, std::int64_t played, std::int64_t missed);
    // How often the child played `sum` on `day` and missed it.
    void addSumOnDay(const SumKey& sum, std::int64_t day, std::int64_t played, std::int64_t missed);
    // `times` answers on `day` took `answerMs`, kept to a tenth of a second as the record keeps
    // them (answerTenthsOf), so that rows and the record's tallies give the same medians.
    void addAnswerTimes(std::int64_t day, std::int64_t answerMs, std::int64_t times);
    // How often the child steered a character of `sum` onto `ghost` and lost it.
    void addAnswer(const SumKey& sum, int ghost, std::int64_t times);

    ProgressTallies tallies() const;

private:
    struct Counts {
        std::int64_t played = 0;
        std::int64_t missed = 0;
        SumDays days;  // of the counts given with their day
    };
    Counts& countSum(const SumKey& sum, std::int64_t played, std::int64_t missed);
    std::vector<SumTally> sumTallies() const;
    std::vector<SumTurn> turnsOf(const std::vector<SumTally>& sums) const;
    bool inSpan(std::int64_t day) const { return day >= firstDay_ && day <= today_; }

    std::int64_t firstDay_;
    std::int64_t today_;
    std::map<std::int64_t, DayTally> days_;
    std::map<SumKey, Counts> sums_;
    std::map<std::pair<SumKey, int>, std::int64_t> answers_;
    TrendBook trend_;
};

// Every save and loss of `days` added up (the result's day is 0).
DayTally totalOf(const std::vector<DayTally>& days);

}  // namespace kutyapik
