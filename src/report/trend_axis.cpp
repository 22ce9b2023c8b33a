/*
 * Turns trend points into date texts and picks which of them a chart has room to show. The two
 * results meet by index: a position from labelledPoints selects the text at that position in
 * pointLabels, so both must be given the same count and the same byWeek.
 */
#include "trend_axis.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace kutyapik {

namespace {

QDate dateOf(std::int64_t day) {
    return QDate(1970, 1, 1).addDays(day);
}

}  // namespace

QString dayMonthFormat(const QLocale& locale) {
    // A trailing year goes first, "dd.MM.yyyy" to "dd.MM"; the second pattern takes a leading one,
    // "yyyy-MM-dd" to "MM-dd".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The year with the separator that joins it to the rest, before or after it.
    format.remove(QRegularExpression(QStringLiteral("[^dM']*y+[^dM']*$")));
    format.remove(QRegularExpression(QStringLiteral("^[^dM']*y+[^dM']*")));
    return format.contains(u'd') && format.contains(u'M') ? format : QStringLiteral("dd.MM");
}

QStringList pointLabels(const std::vector<TrendPoint>& trend, bool byWeek, const QLocale& locale) {
    const QString format =
        byWeek ? locale.dateFormat(QLocale::ShortFormat) : dayMonthFormat(locale);
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(trend.size()));
    for (const TrendPoint& point : trend) {
        labels << locale.toString(dateOf(point.firstDay), format);
    }
    return labels;
}

std::vector<int> labelledPoints(int count, int room, bool byWeek) {
    if (count <= 0) {
        return {};
    }
    // Keeps the division by room below from dividing by zero.
    room = std::max(room, 1);
    constexpr std::array kDaySteps{1, 2, 3, 7};
    constexpr std::array kWeekSteps{1, 2, 4, 8, 13, 26, 52};
    const auto fits = [count, room](int step) { return (count - 1) / step + 1 <= room; };
    const auto roundStep = [&fits](const auto& steps) {
        const auto found = std::find_if(steps.begin(), steps.end(), fits);
        // 0 means that no round step fits.
        return found == steps.end() ? 0 : *found;
    };
    int step = byWeek ? roundStep(kWeekSteps) : roundStep(kDaySteps);
    if (step == 0 && room == 1) {
        step = count;
    } else if (step == 0) {
        // The smallest step that fits, up to a multiple of the largest round one.
        const int largest = byWeek ? kWeekSteps.back() : kDaySteps.back();
        // Going back from the last point, 100 days with room for 8 need a step of at least 99 / 8
        // + 1 = 13, rounded up to 14, which gives 8 labels.
        const int least = (count - 1) / room + 1;
        step = (least + largest - 1) / largest * largest;
    }
    std::vector<int> points;
    for (int point = count - 1; point >= 0; point -= step) {
        points.push_back(point);
    }
    // Collected from the last point backwards, returned ascending.
    std::reverse(points.begin(), points.end());
    return points;
}

QLocale reportLocale(const QString& language) {
    const QLocale desktop = QLocale::system();
    const QLocale spoken(language);
    return desktop.language() == spoken.language() ? desktop : spoken;
}

}  // namespace kutyapik
