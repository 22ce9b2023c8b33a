#pragma once

// The report's charts over the span's days or weeks: the share of sums answered right, addition
// and subtraction apart, with how many were answered under the lines; or how long the child took
// to decide. The dates under them are as many as the width holds (trend_axis.h), chosen again
// whenever the chart is resized, so none is ever cut short.

#include <QChartView>
#include <QLocale>
#include <QStringList>
#include <vector>

#include "report_tallies.h"

class QCategoryAxis;

namespace kutyapik {

class TrendChart final : public QChartView {
    Q_OBJECT
public:
    enum class Kind { Answers, AnswerTime };

    TrendChart(Kind kind, QWidget* parent = nullptr);

    // Draws `trend`, a point a day or (byWeek) a week, with dates in `locale`.
    void draw(const std::vector<TrendPoint>& trend, bool byWeek, const QLocale& locale);
    // The dates under the chart now.
    QStringList datesShown() const;
    // Whether anything was drawn: an answer, or an answer timed.
    bool hasPoints() const { return hasPoints_; }
    // Paints the chart, laid out as at `size`, into `target` of `painter` (a page to print):
    // vector drawing, sharp on paper. For a chart made to be printed, never shown: the chart
    // keeps the size it was painted at.
    void paintAt(QPainter& painter, const QRectF& target, const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawAnswers(const std::vector<TrendPoint>& trend, QCategoryAxis* dates);
    void drawAnswerTimes(const std::vector<TrendPoint>& trend, QCategoryAxis* dates);
    // Puts the labels on the date axis for the room a plot in a view `viewWidth` wide has.
    void placeDates(int viewWidth);

    Kind kind_;
    QStringList labels_;
    bool byWeek_ = false;
    bool hasPoints_ = false;
    QCategoryAxis* dates_ = nullptr;
    int placedForWidth_ = -1;
};

}  // namespace kutyapik
