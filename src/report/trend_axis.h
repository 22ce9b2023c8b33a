#pragma once

// The dates under the report's charts: never so many that Qt has to cut them to "…". A label
// stands under every k-th point, k a round number of days or weeks chosen for the room there is,
// counted back from the last point, so that today (or this week) always has its date.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "report_tallies.h"

namespace kutyapik {

// The locale's short date without its year: "dd.MM" in Russian, "M/d" in American English,
// "dd/MM" in British English.
QString dayMonthFormat(const QLocale& locale);

// A label for every point of `trend`: the day and month for days, the whole short date for weeks
// (a year of weeks crosses a new year).
QStringList pointLabels(const std::vector<TrendPoint>& trend, bool byWeek, const QLocale& locale);

// Which of `count` points get their label when at most `room` labels fit side by side: every
// step-th, the last among them. The step is 1, 2, 3 or 7 days, or 1, 2, 4, 8, 13, 26 or 52
// weeks, and past those a multiple of the largest; with room for none, the last alone.
std::vector<int> labelledPoints(int count, int room, bool byWeek);

// The locale the report writes its dates in: the desktop's when it speaks `language` ("en-GB"
// for an English desktop in Britain), else the language's own.
QLocale reportLocale(const QString& language);

}  // namespace kutyapik
