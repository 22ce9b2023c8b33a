#include "progress_report.h"

#include <QVariant>

#include "record_reading.h"

namespace kutyapik {

namespace {

// The tally queries begin their rows with the sum's four columns.
SumKey sumKeyOf(const QSqlQuery& row) {
    return SumKey{static_cast<PlayMode>(row.value(0).toInt()), row.value(1).toInt(),
                  row.value(2).toInt(), row.value(3).toInt()};
}

// The record keeps its tallies per day, as rows come in (layout-2.sql): the span's are added up
// here, a few hundred thousand tally rows at most instead of every row of a year of play.
void readTallies(RecordReading& record, std::int64_t from, std::int64_t to, TallyBook& book) {
    const std::vector<std::pair<QString, QVariant>> span = {
        {QStringLiteral(":from"), QVariant::fromValue<qint64>(from)},
        {QStringLiteral(":to"), QVariant::fromValue<qint64>(to)}};
    record.forEachRow(QStringLiteral("SELECT local_day, saved, lost FROM day_tallies "
                                     "WHERE local_day BETWEEN :from AND :to ORDER BY local_day"),
                      span, [&book](const QSqlQuery& day) {
                          book.addDay(day.value(0).toLongLong(), day.value(1).toLongLong(),
                                      day.value(2).toLongLong());
                      });
    record.forEachRow(
        QStringLiteral("SELECT mode, number, operand, answer, SUM(played), "
                       "SUM(missed) FROM sum_tallies WHERE local_day BETWEEN :from AND :to "
                       "GROUP BY mode, number, operand, answer"),
        span, [&book](const QSqlQuery& played) {
            book.addSum(sumKeyOf(played), played.value(4).toLongLong(),
                        played.value(5).toLongLong());
        });
    record.forEachRow(QStringLiteral("SELECT mode, number, operand, answer, ghost, SUM(times) "
                                     "FROM answer_tallies WHERE local_day BETWEEN :from AND :to "
                                     "GROUP BY mode, number, operand, answer, ghost"),
                      span, [&book](const QSqlQuery& putOn) {
                          book.addAnswer(sumKeyOf(putOn), putOn.value(4).toInt(),
                                         putOn.value(5).toLongLong());
                      });
}

}  // namespace

ProgressReport readProgressReport(const QString& path, ReportSpan span, std::int64_t today) {
    ProgressReport report;
    RecordReading record(path);
    if (record.missing()) {
        report.nothingEverPlayed = true;
        return report;
    }
    TallyBook book(span, today);
    // Days after today (a clock once set ahead, or a hostile file) belong to no span.
    readTallies(record, firstDayOf(span, today), today, book);
    static_cast<ProgressTallies&>(report) = book.tallies();
    QSqlQuery later = record.ask(
        QStringLiteral("SELECT COUNT(*) FROM day_tallies WHERE local_day > %1").arg(today));
    report.daysAfterToday = later.next() ? later.value(0).toLongLong() : 0;
    if (report.days.empty()) {
        QSqlQuery any = record.ask(QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_tallies)"));
        report.nothingEverPlayed = any.next() && !any.value(0).toBool();
    }
    if (!record.problem().isEmpty()) {
        ProgressReport unread;
        unread.problem = record.problem();
        return unread;
    }
    return report;
}

}  // namespace kutyapik
