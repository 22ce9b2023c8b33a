/*
 * Paints a finished report onto one A4 page in memory and returns the PDF's bytes. reportPdf()
 * sets up the writer and walks through the sections in reading order, while PagePainter keeps a
 * single cursor that each heading, text or chart moves down. Whatever no longer fits below the
 * cursor is left out, so no second page is ever begun. The wording and the charts come from the
 * window's static functions and TrendChart, which keeps paper and screen alike.
 */
#include "report_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextOption>

#include "counts.h"
#include "report_window.h"
#include "trend_axis.h"
#include "trend_chart.h"

namespace kutyapik {

namespace {

// The lookup uses the context "ReportPage", so the literals passed in must be marked with
// QT_TRANSLATE_NOOP under that same context to be found.
QString pageText(const char* text) {
    return QCoreApplication::translate("ReportPage", text);
}

// The days the page covers: the span's, all time's from the first day played.
QString daysCovered(const ProgressReport& report, ReportSpan span, std::int64_t today,
                    const QLocale& locale) {
    std::int64_t first = firstDayOf(span, today);
    if (span == ReportSpan::Everything) {
        // Takes the front entry as the earliest day, so it relies on `days` being in ascending
        // order; with no days the range shrinks to today alone.
        first = report.days.empty() ? today : report.days.front().day;
    }
    const QDate origin(1970, 1, 1);
    const QString last = locale.toString(origin.addDays(today), QLocale::ShortFormat);
    // A range of one day is written as a single date, not as the same date twice around a dash.
    if (first == today) {
        return last;
    }
    return locale.toString(origin.addDays(first), QLocale::ShortFormat) + QChar(0x2013) + last;
}

// The width the charts are laid out at, as on a screen: their fonts then stand to the plot as
// the page's text does to the page.
constexpr int kChartWidth = 760;

// Paints the page top to bottom: each part at `top`, which it moves down past itself.
class PagePainter {
public:
    PagePainter(QPainter& painter, QRectF page)
        : painter_(painter), page_(page), top_(page.top()) {}

    void heading(const QString& text, qreal points) {
        QFont font = painter_.font();
        font.setPointSizeF(points);
        font.setBold(true);
        lines(text, font, 1);
    }

    // `text` in `points`, wrapped to the page's width; nothing past the page's end, which a
    // last line then says with "…".
    void text(const QString& text, qreal points) {
        QFont font = painter_.font();
        font.setPointSizeF(points);
        font.setBold(false);
        lines(text, font, 0);
    }

    void chart(TrendChart& chart, qreal height) {
        // A chart is painted whole or not at all; when it is skipped the cursor stays, so shorter
        // parts after it may still be painted.
        if (top_ + height > page_.bottom()) {
            return;
        }
        // Laid out at a screen's size and scaled onto the page, so its fonts keep their
        // proportions to the plot.
        const QSize laidOut(kChartWidth, static_cast<int>(kChartWidth * height / page_.width()));
        chart.paintAt(painter_, QRectF(page_.left(), top_, page_.width(), height), laidOut);
        top_ += height + gap();
    }

    void space(qreal lines) { top_ += gap() * lines; }

private:
    // The unit for all vertical spacing: a 120th of the page's height, about 26 dots here.
    qreal gap() const { return page_.height() / 120; }

    void lines(const QString& text, const QFont& font, qreal after) {
        painter_.setFont(font);
        // Measured against the painter's own device, because point sizes become dots at the PDF's
        // 300 dpi; screen metrics would break lines at the wrong places.
        const QFontMetricsF metrics(font, painter_.device());
        const qreal height = metrics.lineSpacing();
        for (const QString& paragraph : text.split(u'\n')) {
            QString rest = paragraph;
            // The body runs once even for an empty paragraph, so a blank line in the text still
            // takes up a line's height.
            do {
                if (top_ + height > page_.bottom()) {
                    return;
                }
                // As much of the paragraph as fits the width, broken at a space.
                int fits = static_cast<int>(rest.size());
                // Steps back one space at a time: "aaa bbb ccc" is tried whole, then as "aaa bbb",
                // then as "aaa". A word too wide by itself loses one character per step. A space
                // at index 0 does not count as a break, since a length of 0 would consume nothing
                // and the outer loop would never end.
                while (fits > 1 && metrics.horizontalAdvance(rest.left(fits)) > page_.width()) {
                    const int space = static_cast<int>(rest.lastIndexOf(u' ', fits - 1));
                    fits = space > 0 ? space : fits - 1;
                }
                // True when one more line would pass the bottom and part of the paragraph is still
                // left; the whole remainder is then shortened with an ellipsis instead of being
                // cut at a space.
                const bool lastLine = top_ + 2 * height > page_.bottom() && fits < rest.size();
                const QString line = lastLine
                                         ? metrics.elidedText(rest, Qt::ElideRight, page_.width())
                                         : rest.left(fits);
                painter_.drawText(QRectF(page_.left(), top_, page_.width(), height),
                                  Qt::AlignLeft | Qt::AlignVCenter, line);
                top_ += height;
                // Trimming drops the space at the break, so wrapped lines start at the left edge;
                // an indent at the start of a paragraph stays on its first line only.
                rest = rest.mid(fits).trimmed();
            } while (!rest.isEmpty());
        }
        top_ += gap() * after;
    }

    QPainter& painter_;
    QRectF page_;
    qreal top_;
};

}  // namespace

QByteArray reportPdf(const ProgressReport& report, ReportSpan span, std::int64_t today,
                     const QString& childName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    const QLocale locale = ReportWindow::datesLocale();
    const QString title =
        childName.isEmpty()
            ? pageText(QT_TRANSLATE_NOOP("ReportPage", "«Каютик»: успехи"))
            : pageText(QT_TRANSLATE_NOOP("ReportPage", "«Каютик»: успехи — %1")).arg(childName);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The page's width() and height() are counted in dots of this resolution, so it is set before
    // they are read below.
    pdf.setResolution(300);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Kutyapik"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return {};
    }
    // The painter's origin already lies inside the margins, and the writer's width and height
    // leave the margins out, so the page rectangle starts at 0, 0.
    PagePainter page(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    page.heading(title, 16);
    page.text(ReportWindow::spanName(span) + QStringLiteral(": ") +
                  daysCovered(report, span, today, locale),
              10);
    page.space(1);

    // A problem takes the place of the sections, as does a span without play; either way the
    // result is still a valid page with its title and dates.
    if (!report.problem.isEmpty() || report.empty()) {
        page.text(report.problem.isEmpty()
                      ? ReportWindow::tr("За эти дни игр не было. Загляните во «Всё время» — или "
                                         "сыграйте!")
                      : report.problem,
                  11);
    } else {
        const DayTally total = totalOf(report.days);
        page.heading(
            ReportWindow::tr("Спасено: %1   Упали в море: %2").arg(total.saved).arg(total.lost),
            11);
        if (report.neverSteered > 0) {
            page.text(ReportWindow::tr("Из них упали без управления (это не ошибки): %1")
                          .arg(report.neverSteered),
                      10);
        }
        // Must stay the same choice as in ReportWindow::present(), or the printed trend would be
        // grouped differently from the one on screen.
        const bool byWeek = span == ReportSpan::Everything;
        page.heading(ReportWindow::tr("Верные ответы, %"), 12);
        TrendChart answers(TrendChart::Kind::Answers);
        answers.draw(report.trend, byWeek, locale);
        page.chart(answers, pdf.height() * 0.30);
        TrendChart times(TrendChart::Kind::AnswerTime);
        times.draw(report.trend, byWeek, locale);
        // Asked after draw(), which supplies the data; without any points the heading goes too,
        // and the sections below move up.
        if (times.hasPoints()) {
            page.heading(ReportWindow::tr("Сколько думает, секунд"), 12);
            page.chart(times, pdf.height() * 0.16);
        }
        page.heading(ReportWindow::tr("Трудные примеры"), 12);
        page.text(ReportWindow::hardSumsText(report, today, locale), 10);
        page.space(1);
        page.heading(ReportWindow::tr("Пока без промахов"), 12);
        QStringList never;
        for (const SumTally& sum : report.neverMissed) {
            never << ReportWindow::sumText(sum);
        }
        page.text(never.isEmpty() ? ReportWindow::tr("Пока таких нет.")
                                  : never.join(QStringLiteral(", ")),
                  10);
        page.space(1);
        page.heading(ReportWindow::tr("Числа в примерах"), 12);
        page.text(ReportWindow::operandsText(report), 10);
    }
    // Ending the painter makes the writer finish the document into the buffer, so `bytes` is
    // complete only after this, and the buffer must stay open until then.
    painter.end();
    buffer.close();
    return bytes;
}

}  // namespace kutyapik
