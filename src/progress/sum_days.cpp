/*
 * Gathers a sum's tries by day and splits them into a first and a last side. Each add() goes to
 * the running total and to two short sorted lists, one of the earliest days and one of the latest,
 * so memory stays fixed however many days come in. turn() merges the two lists and takes whole
 * days from both ends until each side has its share of the total. Days may be added in any order
 * and more than once.
 */
#include "sum_days.h"

#include <algorithm>
#include <vector>

#include "counts.h"

namespace kutyapik {

// A kept day has been in the list since its first tries: once six better days push one out, it
// cannot come back. The counts of a kept day are therefore complete.
template <typename Before>
void SumDays::FewDays<Before>::add(std::int64_t day, std::int64_t played, std::int64_t missed) {
    const Before before;
    const auto kept = std::find_if(begin(), end(), [&](const DayTries& d) { return d.day == day; });
    if (kept != end()) {
        DayTries& tries = days_[static_cast<std::size_t>(kept - begin())];
        tries.missed = addCounts(tries.missed, missed);
        // Misses are added first because they are the floor for played, so a day never has more
        // misses than tries.
        tries.played = std::max(addCounts(tries.played, played), tries.missed);
        return;
    }
    // A day that does not make the few now never will: days are only ever added.
    if (size_ == days_.size() && !before(day, days_.back().day)) {
        return;
    }
    const auto at = static_cast<std::size_t>(
        std::find_if(begin(), end(), [&](const DayTries& d) { return before(day, d.day); }) -
        begin());
    // In a full list the size stays at six and the shift overwrites the last day; otherwise the
    // list grows by one. With days 3, 5, 9 and a new 4 in earliest_, 5 and 9 move up and 4 lands
    // at index 1.
    size_ = std::min(size_ + 1, days_.size());
    std::move_backward(days_.begin() + static_cast<std::ptrdiff_t>(at),
                       days_.begin() + static_cast<std::ptrdiff_t>(size_ - 1),
                       days_.begin() + static_cast<std::ptrdiff_t>(size_));
    days_[at] = DayTries{day, std::max(played, missed), missed};
}

void SumDays::add(std::int64_t day, std::int64_t played, std::int64_t missed) {
    missed = countOf(missed);
    played = countOf(played);
    if (played == 0 && missed == 0) {
        return;  // no try, and no day played
    }
    // Counts the tries of days neither list keeps as well, since turn() halves the whole total.
    played_ = addCounts(played_, std::max(played, missed));
    earliest_.add(day, played, missed);
    latest_.add(day, played, missed);
}

std::optional<TurnSides> SumDays::turn() const {
    // Every day kept, in order: the earliest and the latest overlap when there are few.
    std::vector<DayTries> days(earliest_.begin(), earliest_.end());
    days.insert(days.end(), latest_.begin(), latest_.end());
    const auto earlier = [](const DayTries& a, const DayTries& b) { return a.day < b.day; };
    std::sort(days.begin(), days.end(), earlier);
    // A day in both lists has the same counts in each, so either copy may go.
    days.erase(std::unique(days.begin(), days.end(),
                           [](const DayTries& a, const DayTries& b) { return a.day == b.day; }),
               days.end());
    // Days of 2, 2 and 3 tries make 7, so each side wants 3: the last side takes the third day,
    // the first side the other two with 4 tries.
    const std::int64_t enough = std::min(kTurnTries, played_ / 2);
    const auto sideOf = [&](std::size_t from, std::size_t to) {
        TriesOnDays side{days[from].day, days[to - 1].day};
        for (std::size_t index = from; index < to; ++index) {
            side.played = addCounts(side.played, days[index].played);
            side.missed = addCounts(side.missed, days[index].missed);
        }
        return side;
    };
    // The latest days first, leaving the first day to the first side.
    std::size_t lastFrom = days.size();
    for (std::int64_t tries = 0; lastFrom > 1 && tries < enough;) {
        tries = addCounts(tries, days[--lastFrom].played);
    }
    std::size_t firstTo = 0;
    for (std::int64_t tries = 0; firstTo < lastFrom && tries < enough;) {
        tries = addCounts(tries, days[firstTo++].played);
    }
    // No days, one day or a single try leave a side empty. This must come before sideOf(), which
    // reads the days at both ends of its range.
    if (firstTo == 0 || lastFrom == days.size()) {
        return std::nullopt;
    }
    const TurnSides sides{sideOf(0, firstTo), sideOf(lastFrom, days.size())};
    // Reached when the total is 2 or 3, as half of it is 1, or when the days left for the first
    // side are too few: 1 try, then 9 on the next day.
    if (sides.first.played < 2 || sides.last.played < 2) {
        return std::nullopt;
    }
    return sides;
}

}  // namespace kutyapik
