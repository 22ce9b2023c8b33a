#pragma once

// The report's trend: how many sums the child answered, and rightly, and how long the answers
// took, a point a day over a short span or a point a week over all time. Every point there may be
// is known when the book is made, so no record's days, however far off, make more of them.

#include <cstdint>
#include <optional>
#include <vector>

#include "record_of_play.h"

namespace kutyapik {

// A stretch of the span's days with how many of its sums the child answered, and rightly.
struct AnswerCount {
    std::int64_t answered = 0;  // saved, or steered and lost
    std::int64_t right = 0;     // saved

    friend bool operator==(const AnswerCount&, const AnswerCount&) = default;
};

// One point of the trend: a day over 7 and 30 days (and today), a week (Monday first) over all
// time.
struct TrendPoint {
    std::int64_t firstDay = 0;  // the day, or the week's Monday
    AnswerCount additions;
    AnswerCount subtractions;
    // The median time to the first key towards the final ghost of the answers timed then.
    std::optional<std::int64_t> medianAnswerMs;
    std::int64_t timed = 0;  // how many answers were timed

    friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

// All time's trend goes back this many weeks at most, this one included.
inline constexpr std::int64_t kMostTrendWeeks = 520;

// Answer times are kept to a tenth of a second, the last tenth holding a minute and more.
inline constexpr std::int64_t kLongestAnswerTenths = 600;

// The tenth of a second an answer of `answerMs` is kept under, as the record keeps it.
std::int64_t answerTenthsOf(std::int64_t answerMs);

class TrendBook {
public:
    // One point a day for the `days` days that end on `today`.
    static TrendBook ofDays(std::int64_t days, std::int64_t today);
    // One point a week, Monday first, from the week of the first day played to today's.
    static TrendBook ofWeeks(std::int64_t today);

    // A day with play: all time's trend begins with the week of the earliest.
    void addPlayed(std::int64_t day);
    // `played` sums of `mode` on `day`, `missed` of them missed.
    void addSums(PlayMode mode, std::int64_t day, std::int64_t played, std::int64_t missed);
    // `times` answers on `day` took `answerMs`.
    void addAnswerTimes(std::int64_t day, std::int64_t answerMs, std::int64_t times);

    std::vector<TrendPoint> points() const;

private:
    struct Point {
        AnswerCount additions;
        AnswerCount subtractions;
        std::vector<std::int64_t> timesByTenth;  // empty until an answer of the point is timed
    };
    TrendBook(std::int64_t firstDay, std::int64_t today, std::int64_t daysPerPoint);
    // The point `day` counts towards; the end of points_ when it is outside the trend.
    std::vector<Point>::iterator pointOf(std::int64_t day);

    std::int64_t firstDay_;  // of the earliest point there may be
    std::int64_t today_;
    std::int64_t daysPerPoint_;
    std::int64_t firstPlayed_;
    std::vector<Point> points_;
};

}  // namespace kutyapik
