#include "trend_chart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "counts.h"
#include "trend_axis.h"

namespace kutyapik {

namespace {

// The game's colours: the sea's deep blue for addition, the sunset's orange for subtraction.
const QColor kAdditionColour(0x1f, 0x5f, 0xbf);
const QColor kSubtractionColour(0xd9, 0x6a, 0x10);
const QColor kTimeColour(0x36, 0x8a, 0x3a);
const QColor kSky(0xbf, 0xea, 0xff);

// A point's value, or nothing where the child played nothing of it: a gap, never a zero.
using PointValue = std::function<std::optional<double>(const TrendPoint&)>;

std::optional<double> shareRight(const AnswerCount& count) {
    if (count.answered <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(percentOf(count.right, count.answered));
}

// One line for every run of points with a value, a lone point marked so that it shows; the legend
// names the first run alone. True when there was any point.
bool addLines(QChart& chart, const std::vector<TrendPoint>& trend, const PointValue& valueOf,
              const QString& name, const QColor& colour, QAbstractAxis* dates,
              QAbstractAxis* values) {
    QLineSeries* run = nullptr;
    bool named = false;
    for (std::size_t point = 0; point < trend.size(); ++point) {
        const std::optional<double> value = valueOf(trend[point]);
        if (!value) {
            run = nullptr;
            continue;
        }
        if (run == nullptr) {
            run = new QLineSeries;
            run->setName(name);
            QPen pen(colour);
            pen.setWidthF(2.5);
            run->setPen(pen);
            run->setColor(colour);
            run->setMarkerSize(6);
            chart.addSeries(run);
            run->attachAxis(dates);
            run->attachAxis(values);
            if (named) {
                chart.legend()->markers(run).front()->setVisible(false);
            }
            named = true;
        }
        run->append(static_cast<qreal>(point), *value);
        run->setPointsVisible(run->count() == 1);
    }
    return named;
}

// An axis of whole numbers from 0 to `highest` or a little more, in a round step (1, 2 or 5 times
// a power of ten), four steps at most: a low chart has room for no more labels, and a step of a
// half would write "0, 0, 1, 1, 2". Qt's own rounding of a range may cut off its highest value.
QValueAxis* wholeNumberAxis(double highest) {
    double step = 1;
    for (double power = 1; step * 4 < highest; power *= 10) {
        for (const double round : {1.0, 2.0, 5.0}) {
            step = round * power;
            if (step * 4 >= highest) {
                break;
            }
        }
    }
    const double steps = std::max(1.0, std::ceil(highest / step));
    auto* axis = new QValueAxis;
    axis->setRange(0, steps * step);
    // The axis writes its labels in Latin-1 alone: a unit goes in the chart's heading.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickCount(static_cast<int>(steps) + 1);
    return axis;
}

QValueAxis* valueAxis(double top, const QString& format, int ticks) {
    auto* axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setLabelFormat(format);
    axis->setTickCount(ticks);
    return axis;
}

}  // namespace

TrendChart::TrendChart(Kind kind, QWidget* parent) : QChartView(parent), kind_(kind) {
    setRenderHint(QPainter::Antialiasing);
}

void TrendChart::draw(const std::vector<TrendPoint>& trend, bool byWeek, const QLocale& locale) {
    labels_ = pointLabels(trend, byWeek, locale);
    byWeek_ = byWeek;
    auto* chart = new QChart;
    chart->setBackgroundBrush(kSky.lighter(110));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    dates_ = new QCategoryAxis;
    dates_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates_->setRange(-0.5, static_cast<qreal>(trend.size()) - 0.5);
    dates_->setGridLineVisible(false);
    chart->addAxis(dates_, Qt::AlignBottom);
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    if (kind_ == Kind::Answers) {
        drawAnswers(trend, dates_);
    } else {
        drawAnswerTimes(trend, dates_);
    }
    placedForWidth_ = -1;
    placeDates(width());
}

void TrendChart::drawAnswers(const std::vector<TrendPoint>& trend, QCategoryAxis* dates) {
    QChart& chart = *this->chart();
    //: How the share axis of the report's chart writes its values: Russian "85 %", English "85%".
    QValueAxis* shares = valueAxis(100, tr("%d %%"), 6);
    chart.addAxis(shares, Qt::AlignLeft);

    // How many were answered, pale under the lines, on a scale of their own at the right.
    //: The bars of the report's chart: how many additions the child answered.
    auto* additions = new QBarSet(tr("Примеров (+)"));
    //: The bars of the report's chart: how many subtractions the child answered.
    auto* subtractions = new QBarSet(tr("Примеров (−)"));
    std::int64_t most = 0;
    for (const TrendPoint& point : trend) {
        *additions << static_cast<qreal>(point.additions.answered);
        *subtractions << static_cast<qreal>(point.subtractions.answered);
        most = std::max(most, addCounts(point.additions.answered, point.subtractions.answered));
    }
    additions->setColor(kAdditionColour.lighter(185));
    additions->setBorderColor(kAdditionColour.lighter(185));
    subtractions->setColor(kSubtractionColour.lighter(175));
    subtractions->setBorderColor(kSubtractionColour.lighter(175));
    auto* counts = new QStackedBarSeries;
    counts->append(additions);
    counts->append(subtractions);
    counts->setBarWidth(0.6);
    chart.addSeries(counts);
    // Twice the most, so that the bars keep to the lower half, under the lines.
    QValueAxis* countAxis =
        wholeNumberAxis(2.0 * static_cast<double>(std::max<std::int64_t>(most, 1)));
    countAxis->setGridLineVisible(false);
    chart.addAxis(countAxis, Qt::AlignRight);
    counts->attachAxis(dates);
    counts->attachAxis(countAxis);

    const bool added = addLines(
        chart, trend, [](const TrendPoint& p) { return shareRight(p.additions); }, tr("Сложение"),
        kAdditionColour, dates, shares);
    const bool subtracted = addLines(
        chart, trend, [](const TrendPoint& p) { return shareRight(p.subtractions); },
        tr("Вычитание"), kSubtractionColour, dates, shares);
    hasPoints_ = added || subtracted;
}

void TrendChart::drawAnswerTimes(const std::vector<TrendPoint>& trend, QCategoryAxis* dates) {
    QChart& chart = *this->chart();
    std::int64_t longest = 0;
    for (const TrendPoint& point : trend) {
        longest = std::max(longest, point.medianAnswerMs.value_or(0));
    }
    QValueAxis* seconds = wholeNumberAxis(static_cast<double>(longest) / 1000.0);
    chart.addAxis(seconds, Qt::AlignLeft);
    hasPoints_ = addLines(
        chart, trend,
        [](const TrendPoint& p) -> std::optional<double> {
            if (!p.medianAnswerMs) {
                return std::nullopt;
            }
            return static_cast<double>(*p.medianAnswerMs) / 1000.0;
        },
        tr("Секунд до первого шага к ответу (медиана)"), kTimeColour, dates, seconds);
}

void TrendChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeDates(width());
}

void TrendChart::paintAt(QPainter& painter, const QRectF& target, const QSize& size) {
    // White on paper, with a thin frame: the sky's blue costs a printer's ink for nothing.
    chart()->setBackgroundBrush(Qt::white);
    chart()->setBackgroundPen(QPen(QColor(0xb0, 0xb0, 0xb0)));
    placeDates(size.width());
    chart()->resize(QSizeF(size));
    if (QGraphicsLayout* layout = chart()->layout()) {
        layout->activate();
    }
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    scene()->render(&painter, target, QRectF(QPointF(0, 0), QSizeF(size)));
}

void TrendChart::placeDates(int viewWidth) {
    if (dates_ == nullptr || labels_.isEmpty()) {
        return;
    }
    // The plot is narrower than the view by the value axes and margins; a fifth less is near
    // enough, and errs on the side of room.
    const int width = std::max(1, viewWidth * 4 / 5);
    if (width == placedForWidth_) {
        return;
    }
    placedForWidth_ = width;
    const QFontMetrics metrics(dates_->labelsFont());
    int widest = 1;
    for (const QString& label : labels_) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    const int room = width / (widest + metrics.horizontalAdvance(QStringLiteral("  ")));
    // The last date stands centred under the last point: half of it may reach past the plot.
    QMargins margins = chart()->margins();
    margins.setRight(std::max(4, widest / 2));
    chart()->setMargins(margins);
    for (const QString& old : dates_->categoriesLabels()) {
        dates_->remove(old);
    }
    for (const int point : labelledPoints(static_cast<int>(labels_.size()), room, byWeek_)) {
        dates_->append(labels_[point], static_cast<qreal>(point));
    }
    dates_->setRange(-0.5, static_cast<qreal>(labels_.size()) - 0.5);
}

QStringList TrendChart::datesShown() const {
    return dates_ == nullptr ? QStringList() : dates_->categoriesLabels();
}

}  // namespace kutyapik
