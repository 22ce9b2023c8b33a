// The dates under the report's charts: in the locale's own order, and never more of them than
// fit, the last point always named.

#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

#include "trend_axis.h"

namespace kutyapik {
namespace {

// Guards against dates in the wrong order for the reader (4/1 for the 1st of April in
// Britain), or a short date that keeps its year where there is no room for it.
TEST(TrendAxis, dayAndMonthFollowTheLocaleWithoutTheYear) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "dd.MM"}, {"en_US", "M/d"},   {"en_GB", "dd/MM"},
        {"de_DE", "dd.MM"}, {"sv_SE", "MM-dd"}, {"uk_UA", "dd.MM"},
    };
    for (const auto& [locale, format] : cases) {
        EXPECT_EQ(dayMonthFormat(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(format))
            << locale;
    }
}

// Guards against labels crowded past the room there is, a step that leaves the last point (today,
// this week) without its date, and odd steps a reader cannot count with.
TEST(TrendAxis, labelsAreEveryRoundStepBackFromTheLast) {
    struct Case {
        int count;
        int room;
        bool byWeek;
        std::vector<int> points;
    };
    const Case cases[] = {
        {7, 10, false, {0, 1, 2, 3, 4, 5, 6}},
        {7, 4, false, {0, 2, 4, 6}},
        {30, 12, false, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}},
        {30, 5, false, {1, 8, 15, 22, 29}},
        {30, 2, false, {8, 29}},  // past the round steps: a multiple of a week
        {52, 8, true, {3, 11, 19, 27, 35, 43, 51}},
        {104, 3, true, {51, 103}},
        {520, 4, true, {51, 207, 363, 519}},
        {5, 1, true, {4}},
        {1, 0, false, {0}},
        {0, 5, false, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> points = labelledPoints(c.count, c.room, c.byWeek);
        EXPECT_EQ(points, c.points) << c.count << " points, room for " << c.room;
        EXPECT_LE(points.size(), static_cast<std::size_t>(std::max(c.room, 1)));
    }
}

}  // namespace
}  // namespace kutyapik
