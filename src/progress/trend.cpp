/*
 * Keeps the trend as a fixed row of equal stretches, one day or one week long, laid out when the
 * book is made. Counts and answer times find their stretch by dividing the distance from the first
 * day, and days outside the row are dropped. Times are kept as a histogram per tenth of a second,
 * so a median needs no list of single answers. points() then turns the stretches into what is
 * shown, leaving out the weeks before play began.
 */
#include "trend.h"

#include <algorithm>

#include "civil_date.h"
#include "counts.h"

namespace kutyapik {

namespace {

constexpr std::int64_t kDaysPerWeek = 7;

// Near enough to 1970 for the calendar's arithmetic whatever a clock says.
std::int64_t clampedDay(std::int64_t day) {
    return std::clamp(day, -kCivilDayLimit / 2, kCivilDayLimit / 2);
}

// The median of the times counted per tenth, the lower of the middle two of an even count: a
// tenth the child really took. Reported as the middle of its tenth.
void setMedian(TrendPoint& point, const std::vector<std::int64_t>& timesByTenth) {
    std::int64_t timed = 0;
    for (const std::int64_t times : timesByTenth) {
        timed = addCounts(timed, times);
    }
    point.timed = timed;
    if (timed == 0) {
        return;
    }
    // With two answers in tenth 12 and two in tenth 30, timed is 4 and middle is 1. The running
    // count passes 1 at tenth 12, so the median is 1250 ms.
    const std::int64_t middle = (timed - 1) / 2;  // of the times in order, counted from 0
    std::int64_t before = 0;
    for (std::size_t tenth = 0; tenth < timesByTenth.size(); ++tenth) {
        before = addCounts(before, timesByTenth[tenth]);
        if (before > middle) {
            point.medianAnswerMs = static_cast<std::int64_t>(tenth) * 100 + 50;
            return;
        }
    }
}

}  // namespace

// 1234 ms falls in tenth 12, 75000 ms in the last one, 600, and a negative time in 0, so the
// result can index the histogram directly.
std::int64_t answerTenthsOf(std::int64_t answerMs) {
    return std::min(kLongestAnswerTenths, std::max<std::int64_t>(0, answerMs / 100));
}

TrendBook TrendBook::ofDays(std::int64_t days, std::int64_t today) {
    today = clampedDay(today);
    // Both ends count: 7 days ending on day 100 begin on day 94. A length below 1 is taken as 1.
    return TrendBook(today - std::max<std::int64_t>(days, 1) + 1, today, 1);
}

TrendBook TrendBook::ofWeeks(std::int64_t today) {
    today = clampedDay(today);
    // Starting on a Monday makes each later point start on one too. The last week runs only as far
    // as today.
    return TrendBook(mondayOf(today) - (kMostTrendWeeks - 1) * kDaysPerWeek, today, kDaysPerWeek);
}

TrendBook::TrendBook(std::int64_t firstDay, std::int64_t today, std::int64_t daysPerPoint)
    : firstDay_(firstDay),
      today_(today),
      daysPerPoint_(daysPerPoint),
      firstPlayed_(today),
      points_(static_cast<std::size_t>((today - firstDay) / daysPerPoint + 1)) {}

// points_ is never resized after construction, so the iterator stays good while the caller writes
// through it. The range check also keeps the division from seeing a negative distance.
std::vector<TrendBook::Point>::iterator TrendBook::pointOf(std::int64_t day) {
    if (day < firstDay_ || day > today_) {
        return points_.end();
    }
    return points_.begin() + (day - firstDay_) / daysPerPoint_;
}

void TrendBook::addPlayed(std::int64_t day) {
    firstPlayed_ = std::min(firstPlayed_, day);
}

void TrendBook::addSums(PlayMode mode, std::int64_t day, std::int64_t played, std::int64_t missed) {
    const auto point = pointOf(day);
    if (point == points_.end() || (mode != PlayMode::Addition && mode != PlayMode::Subtraction)) {
        return;
    }
    missed = countOf(missed);
    // Raising played to at least missed keeps the right answers from going below zero.
    played = std::max(countOf(played), missed);
    AnswerCount& counts = mode == PlayMode::Addition ? point->additions : point->subtractions;
    counts.answered = addCounts(counts.answered, played);
    counts.right = addCounts(counts.right, played - missed);
}

void TrendBook::addAnswerTimes(std::int64_t day, std::int64_t answerMs, std::int64_t times) {
    const auto point = pointOf(day);
    if (point == points_.end() || times <= 0) {
        return;
    }
    // The 601 counters are made only for points that have a timed answer, which spares the many
    // empty weeks.
    if (point->timesByTenth.empty()) {
        point->timesByTenth.resize(static_cast<std::size_t>(kLongestAnswerTenths + 1));
    }
    std::int64_t& counted = point->timesByTenth[static_cast<std::size_t>(answerTenthsOf(answerMs))];
    counted = addCounts(counted, times);
}

std::vector<TrendPoint> TrendBook::points() const {
    // All time begins with the week of the first day played; a short span shows every day.
    std::size_t first = 0;
    if (daysPerPoint_ == kDaysPerWeek) {
        // The clamp is needed because addPlayed() takes days outside the trend too. If play began
        // 15 days after firstDay_, 15 / 7 gives 2 and the first two weeks are left out.
        first = static_cast<std::size_t>((std::clamp(firstPlayed_, firstDay_, today_) - firstDay_) /
                                         kDaysPerWeek);
    }
    std::vector<TrendPoint> trend;
    trend.reserve(points_.size() - first);
    for (std::size_t index = first; index < points_.size(); ++index) {
        const Point& point = points_[index];
        TrendPoint& shown = trend.emplace_back();
        shown.firstDay = firstDay_ + static_cast<std::int64_t>(index) * daysPerPoint_;
        shown.additions = point.additions;
        shown.subtractions = point.subtractions;
        setMedian(shown, point.timesByTenth);
    }
    return trend;
}

}  // namespace kutyapik
