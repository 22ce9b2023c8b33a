#pragma once

// What the report's numbers must say about a small record of play, whoever adds them up: the
// learner's side from rows (progress_tests) and the record on disk through its tallies
// (record_tests) meet the same cases, so the two cannot drift apart.
//
// A setup type `Keeper` provides:
//   void keep(const std::vector<Played>&);   rows ended `daysAgo` days before today, at noon
//   ProgressTallies read(ReportSpan);        the report for the span ending today
//   std::int64_t today() const;

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "civil_date.h"
#include "record_of_play.h"
#include "report_tallies.h"

namespace kutyapik {

// For readable test failures.
inline void PrintTo(const AnswerCount& count, std::ostream* out) {
    *out << count.right << " of " << count.answered;
}
inline void PrintTo(const TrendPoint& point, std::ostream* out) {
    *out << "{day " << point.firstDay << ", + ";
    PrintTo(point.additions, out);
    *out << ", - ";
    PrintTo(point.subtractions, out);
    *out << ", " << point.timed << " timed";
    if (point.medianAnswerMs) {
        *out << ", median " << *point.medianAnswerMs << " ms";
    }
    *out << "}";
}
inline void PrintTo(const SumTurn& turn, std::ostream* out) {
    *out << "{" << turn.sum.number << (turn.sum.mode == PlayMode::Addition ? " + " : " - ")
         << turn.sum.operand << ": days " << turn.firstFrom << ".." << turn.firstTo << " ";
    PrintTo(turn.first, out);
    *out << ", days " << turn.lastFrom << ".." << turn.lastTo << " ";
    PrintTo(turn.last, out);
    *out << "}";
}

}  // namespace kutyapik

namespace kutyapik::testing {

// `times` rows alike.
struct Played {
    PlayMode mode;
    int number;
    int operand;
    int answer;
    Outcome outcome;
    std::optional<int> ghostPassed = std::nullopt;
    int times = 1;
    int daysAgo = 0;
    bool seen = true;
    std::optional<std::int64_t> answerMs = std::nullopt;
};

inline CharacterRow rowOf(const Played& played) {
    CharacterRow row;
    row.mode = played.mode;
    row.number = played.number;
    row.operand = played.operand;
    row.answer = played.answer;
    row.outcome = played.outcome;
    row.ghostPassed = played.ghostPassed;
    row.steered = played.outcome == Outcome::Missed;
    row.seen = played.seen;
    row.answerMs = played.answerMs;
    return row;
}

inline constexpr PlayMode kAdd = PlayMode::Addition;
inline constexpr PlayMode kSub = PlayMode::Subtraction;

inline SumTally sum(PlayMode mode, int number, int operand, int answer, std::int64_t played,
                    std::int64_t missed, std::optional<int> putOn = std::nullopt) {
    return SumTally{mode, number, operand, answer, played, missed, putOn};
}

inline const std::vector<Played> kSmallRecord = {
    {kAdd, 7, 6, 13, Outcome::Missed, 12, 2},
    {kAdd, 7, 6, 13, Outcome::Missed, 11},
    {kAdd, 7, 6, 13, Outcome::NeverSteered, 0},  // lost, but no answer: not in its sum
    {kAdd, 7, 6, 13, Outcome::Saved},
    {kAdd, 2, 1, 3, Outcome::Saved, std::nullopt, 2},
    {kSub, 13, 6, 7, Outcome::Missed, 8},
    {kSub, 13, 6, 7, Outcome::Saved},
    {kAdd, 4, 1, 5, Outcome::Replaced},                      // never ended: counts nowhere
    {kAdd, 3, 1, 4, Outcome::NeverSteered, 0, 1, 0, false},  // fell hidden: only the day
    {kSub, 5, 7, 0, Outcome::Missed, 0},                     // no sum: only the day
    {kAdd, 9, 9, 18, Outcome::Missed, 17, 1, 3},             // three days ago
    {kAdd, 1, 1, 2, Outcome::Saved, std::nullopt, 1, 40},    // forty days ago
};

template <typename Keeper>
class ReportTallyContract : public ::testing::Test {
protected:
    Keeper keeper_;
};

TYPED_TEST_SUITE_P(ReportTallyContract);

TYPED_TEST_P(ReportTallyContract, todayCountsEverySaveAndLossAndTheSumsTheChildSaw) {
    this->keeper_.keep(kSmallRecord);
    const ProgressTallies report = this->keeper_.read(ReportSpan::Today);
    ASSERT_EQ(report.days.size(), 1u);
    EXPECT_EQ(report.days[0].day, this->keeper_.today());
    EXPECT_EQ(report.days[0].saved, 4);
    EXPECT_EQ(report.days[0].lost, 7);
    EXPECT_EQ(report.mostMissed,
              (std::vector{sum(kAdd, 7, 6, 13, 4, 3, 12), sum(kSub, 13, 6, 7, 2, 1, 8)}));
    EXPECT_EQ(report.neverMissed, (std::vector{sum(kAdd, 2, 1, 3, 2, 0)}));
    EXPECT_EQ(report.operands,
              (std::vector<OperandTally>{{kAdd, 1, 2, 2}, {kAdd, 6, 4, 1}, {kSub, 6, 2, 1}}));
}

// A character let fall while the child was away from the keys is lost on its day but is no
// answer to its sum: guards against "6 + 1 = 7, missed 2 of 2" for a sum the child never
// answered, and against such characters thinning the share of a sum the child did answer.
TYPED_TEST_P(ReportTallyContract, aCharacterNeverSteeredIsLostOnItsDayButNoAnswerToItsSum) {
    this->keeper_.keep({
        {kAdd, 6, 1, 7, Outcome::NeverSteered, 3, 2},
        {kAdd, 5, 2, 7, Outcome::Saved},
        {kAdd, 5, 2, 7, Outcome::NeverSteered, 0, 3},
        {kSub, 9, 4, 5, Outcome::Missed, 6},
        {kSub, 9, 4, 5, Outcome::NeverSteered, 4, 2},
    });
    const ProgressTallies report = this->keeper_.read(ReportSpan::Today);
    EXPECT_EQ(report.days, (std::vector<DayTally>{{this->keeper_.today(), 1, 8, 7}}));
    EXPECT_EQ(report.neverSteered, 7);
    EXPECT_EQ(report.mostMissed, (std::vector{sum(kSub, 9, 4, 5, 1, 1, 6)}));
    EXPECT_EQ(report.neverMissed, (std::vector{sum(kAdd, 5, 2, 7, 1, 0)}));
    EXPECT_EQ(report.operands, (std::vector<OperandTally>{{kAdd, 2, 1, 1}, {kSub, 4, 1, 0}}));
}

// Of sums missed equally often, the one missed the larger share of times comes first.
TYPED_TEST_P(ReportTallyContract, sevenDaysTakeInTheDaysBeforeAndOrderEqualMissesByShare) {
    this->keeper_.keep(kSmallRecord);
    const ProgressTallies report = this->keeper_.read(ReportSpan::SevenDays);
    ASSERT_EQ(report.days.size(), 2u);
    EXPECT_EQ(report.days[0].day, this->keeper_.today() - 3);
    EXPECT_EQ(report.days[0].lost, 1);
    EXPECT_EQ(report.mostMissed,
              (std::vector{sum(kAdd, 7, 6, 13, 4, 3, 12), sum(kAdd, 9, 9, 18, 1, 1, 17),
                           sum(kSub, 13, 6, 7, 2, 1, 8)}));
}

TYPED_TEST_P(ReportTallyContract, everythingGoesBackToTheFirstDay) {
    this->keeper_.keep(kSmallRecord);
    const ProgressTallies report = this->keeper_.read(ReportSpan::Everything);
    ASSERT_EQ(report.days.size(), 3u);
    EXPECT_EQ(report.days[0].day, this->keeper_.today() - 40);
    EXPECT_EQ(report.days[0].saved, 1);
    EXPECT_EQ(report.neverMissed,
              (std::vector{sum(kAdd, 1, 1, 2, 1, 0), sum(kAdd, 2, 1, 3, 2, 0)}));
    const ProgressTallies thirty = this->keeper_.read(ReportSpan::ThirtyDays);
    EXPECT_EQ(thirty.days.size(), 2u);
}

TYPED_TEST_P(ReportTallyContract, onlyTheTenWorstSumsAreShown) {
    std::vector<Played> played;
    for (int number = 0; number < 12; ++number) {
        played.push_back({kAdd, number, 1, number + 1, Outcome::Missed, 0, 1 + number % 3});
    }
    this->keeper_.keep(played);
    const ProgressTallies report = this->keeper_.read(ReportSpan::Today);
    ASSERT_EQ(report.mostMissed.size(), kMostMissedShown);
    EXPECT_EQ(report.mostMissed.front().missed, 3);
    EXPECT_EQ(report.mostMissed.back().missed, 1);
}

// Of answers given equally often the lowest ghost is named, and an answer only counts in the
// span it was given in.
TYPED_TEST_P(ReportTallyContract, theMostFrequentAnswerIsTheLowestOfEqualsAndKeepsToTheSpan) {
    this->keeper_.keep({
        {kAdd, 5, 3, 8, Outcome::Missed, 9, 2},
        {kAdd, 5, 3, 8, Outcome::Missed, 7, 2},
        {kAdd, 5, 3, 8, Outcome::Missed, 6, 3, 5},
    });
    EXPECT_EQ(this->keeper_.read(ReportSpan::Today).mostMissed,
              (std::vector{sum(kAdd, 5, 3, 8, 4, 4, 7)}));
    EXPECT_EQ(this->keeper_.read(ReportSpan::SevenDays).mostMissed,
              (std::vector{sum(kAdd, 5, 3, 8, 7, 7, 6)}));
}

// The weeks of the cases below, on the keepers' calendar: today is Friday 12 June 2026.
inline constexpr int kThisMonday = 4;     // 8 June
inline constexpr int kLastMonday = 11;    // 1 June
inline constexpr int kMondayBefore = 18;  // 25 May

inline TrendPoint pointOf(std::int64_t firstDay, AnswerCount additions,
                          AnswerCount subtractions = {},
                          std::optional<std::int64_t> medianAnswerMs = std::nullopt,
                          std::int64_t timed = 0) {
    return TrendPoint{firstDay, additions, subtractions, medianAnswerMs, timed};
}

// 7 + 6 missed five times one week and right six times the next, with characters let fall
// unsteered between: guards against a turn drawn from the wrong days or tries, against the trend
// adding up the wrong days, and against characters never steered counting as wrong anywhere.
TYPED_TEST_P(ReportTallyContract, aSumMissedOneWeekAndRightTheNextShowsItsTurnInTheTrend) {
    ASSERT_EQ(civilFromDays(this->keeper_.today()), (CivilDate{2026, 6, 12}));
    this->keeper_.keep({
        {kAdd, 7, 6, 13, Outcome::Missed, 12, 3, kMondayBefore - 1},
        {kSub, 13, 6, 7, Outcome::Missed, 8, 1, kMondayBefore - 2},
        {kAdd, 7, 6, 13, Outcome::Missed, 12, 2, kMondayBefore - 3},
        {kAdd, 7, 6, 13, Outcome::Saved, std::nullopt, 4, kLastMonday},
        {kAdd, 7, 6, 13, Outcome::NeverSteered, 0, 3, kLastMonday - 1},
        {kAdd, 7, 6, 13, Outcome::Saved, std::nullopt, 2, kLastMonday - 2},
    });
    const std::int64_t today = this->keeper_.today();
    const SumTurn turn{SumKey{kAdd, 7, 6, 13},
                       today - (kMondayBefore - 1),
                       today - (kMondayBefore - 3),
                       {5, 0},
                       today - kLastMonday,
                       today - (kLastMonday - 2),
                       {6, 6}};
    for (const ReportSpan span : {ReportSpan::Everything, ReportSpan::ThirtyDays}) {
        const ProgressTallies report = this->keeper_.read(span);
        SCOPED_TRACE(static_cast<int>(span));
        EXPECT_EQ(report.mostMissed,
                  (std::vector{sum(kAdd, 7, 6, 13, 11, 5, 12), sum(kSub, 13, 6, 7, 1, 1, 8)}));
        EXPECT_EQ(report.turns, std::vector{turn});  // 13 - 6 was played on one day only
        EXPECT_EQ(report.neverSteered, 3);
    }
    EXPECT_EQ(
        this->keeper_.read(ReportSpan::Everything).trend,
        (std::vector{pointOf(today - kMondayBefore, {5, 0}, {1, 0}),
                     pointOf(today - kLastMonday, {6, 6}), pointOf(today - kThisMonday, {})}));
    // A point for every one of the thirty days, those without an answer empty.
    std::vector<TrendPoint> days;
    for (std::int64_t day = today - 29; day <= today; ++day) {
        days.push_back(pointOf(day, {}));
    }
    days[29 - (kMondayBefore - 1)].additions = {3, 0};
    days[29 - (kMondayBefore - 2)].subtractions = {1, 0};
    days[29 - (kMondayBefore - 3)].additions = {2, 0};
    days[29 - kLastMonday].additions = {4, 4};
    days[29 - (kLastMonday - 2)].additions = {2, 2};
    EXPECT_EQ(this->keeper_.read(ReportSpan::ThirtyDays).trend, days);
}

// The weeks of all time begin on Monday, from the week of the first day played (here a day with
// no sum at all) to this one, a week without play among them; each week's answer time is the
// middle one of the answers timed in it, the lower middle of an even count, a minute and more
// counted as a minute. Guards against weeks cut on another weekday, a week without play left out,
// the upper middle or a rounded tenth, and against times of characters that count towards no sum.
TYPED_TEST_P(ReportTallyContract, eachWeekOfAllTimeBeginsOnMondayWithTheMiddleAnswerTime) {
    ASSERT_EQ(civilFromDays(this->keeper_.today()), (CivilDate{2026, 6, 12}));
    this->keeper_.keep({
        {kSub, 5, 7, 0, Outcome::Missed, 0, 1, kMondayBefore + 1},  // Sunday 24 May
        {kAdd, 2, 3, 5, Outcome::Saved, std::nullopt, 1, kLastMonday, true, 899},
        {kAdd, 2, 3, 5, Outcome::Saved, std::nullopt, 1, kThisMonday + 1, true, 70'000},
        {kAdd, 4, 4, 8, Outcome::Missed, 7, 1, kThisMonday, true, 3'400},
        {kSub, 9, 4, 5, Outcome::Saved, std::nullopt, 1, kThisMonday - 1, true, 5'000},
        {kAdd, 2, 3, 5, Outcome::Saved, std::nullopt, 1, 0, true, 1'200},
        {kAdd, 2, 3, 5, Outcome::Saved},  // not timed
        {kAdd, 2, 3, 5, Outcome::NeverSteered, 0, 1, 0, true, 100},
        {kAdd, 2, 3, 5, Outcome::Saved, std::nullopt, 1, 0, false, 100},
        {kSub, 5, 7, 0, Outcome::Missed, 0, 1, 0, true, 100},
    });
    const std::int64_t today = this->keeper_.today();
    EXPECT_EQ(
        this->keeper_.read(ReportSpan::Everything).trend,
        (std::vector{pointOf(today - kMondayBefore - 7, {}), pointOf(today - kMondayBefore, {}),
                     pointOf(today - kLastMonday, {2, 2}, {}, 850, 2),
                     pointOf(today - kThisMonday, {3, 2}, {1, 1}, 3'450, 3)}));
    EXPECT_EQ(civilFromDays(today - kMondayBefore - 7), (CivilDate{2026, 5, 18}));
}

REGISTER_TYPED_TEST_SUITE_P(ReportTallyContract, todayCountsEverySaveAndLossAndTheSumsTheChildSaw,
                            aCharacterNeverSteeredIsLostOnItsDayButNoAnswerToItsSum,
                            sevenDaysTakeInTheDaysBeforeAndOrderEqualMissesByShare,
                            everythingGoesBackToTheFirstDay, onlyTheTenWorstSumsAreShown,
                            theMostFrequentAnswerIsTheLowestOfEqualsAndKeepsToTheSpan,
                            aSumMissedOneWeekAndRightTheNextShowsItsTurnInTheTrend,
                            eachWeekOfAllTimeBeginsOnMondayWithTheMiddleAnswerTime);

}  // namespace kutyapik::testing
