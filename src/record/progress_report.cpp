#include "progress_report.h"

#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "record_reading.h"
#include "trend.h"

namespace kutyapik {

namespace {

// The answer tallies' rows begin with the sum's four columns.
SumKey sumKeyOf(const QSqlQuery& row) {
    return SumKey{static_cast<PlayMode>(row.value(0).toInt()), row.value(1).toInt(),
                  row.value(2).toInt(), row.value(3).toInt()};
}

// The sum tallies, a row per sum and day, are most of the rows the report reads, and Qt's driver
// makes a QVariant of every column of every row: their sum comes two numbers to a column, each
// kept to its lower 32 bits as toInt() keeps a larger one.
QString pairOf(const char* high, const char* low) {
    return QStringLiteral("((%1 << 32) | (%2 & 4294967295))")
        .arg(QLatin1String(high), QLatin1String(low));
}

std::pair<int, int> unpaired(const QVariant& pair) {
    const qint64 both = pair.toLongLong();
    return {static_cast<int>(both >> 32), static_cast<int>(static_cast<std::uint32_t>(both))};
}

SumKey pairedSumKeyOf(const QSqlQuery& row) {
    const auto [mode, number] = unpaired(row.value(0));
    const auto [operand, answer] = unpaired(row.value(1));
    return SumKey{static_cast<PlayMode>(mode), number, operand, answer};
}

// Which tally rows a question takes: one child's, keyed first by profile, or every child's.
struct Whose {
    QString where;
    std::vector<std::pair<QString, QVariant>> values;
};

Whose whoseOf(std::int64_t profile, std::int64_t from, std::int64_t to) {
    Whose whose{QStringLiteral("local_day BETWEEN :from AND :to"),
                {{QStringLiteral(":from"), QVariant::fromValue<qint64>(from)},
                 {QStringLiteral(":to"), QVariant::fromValue<qint64>(to)}}};
    if (profile != kEveryProfile) {
        whose.where = QStringLiteral("profile = :profile AND ") + whose.where;
        whose.values.emplace_back(QStringLiteral(":profile"), QVariant::fromValue<qint64>(profile));
    }
    return whose;
}

// The record keeps its tallies per child and day, as rows come in (the triggers of layout-3.sql
// to layout-5.sql): the span's are added up here, a few hundred thousand tally rows at most
// instead of every row of a year of play. The sums come day by day, for the trend and the turn of
// each sum, in the order of their key, profile first, so that no question sorts: the book adds up
// what it is given, so every child's counts for a sum and day may come in one by one.
void readTallies(RecordReading& record, const Whose& whose, TallyBook& book) {
    record.forEachRow(
        QStringLiteral("SELECT local_day, saved, lost, never_steered FROM day_tallies WHERE ") +
            whose.where,
        whose.values, [&book](const QSqlQuery& day) {
            book.addDay(day.value(0).toLongLong(), day.value(1).toLongLong(),
                        day.value(2).toLongLong(), day.value(3).toLongLong());
        });
    record.forEachRow(
        QStringLiteral("SELECT ") + pairOf("mode", "number") + QStringLiteral(", ") +
            pairOf("operand", "answer") +
            QStringLiteral(", local_day, played, missed FROM sum_tallies WHERE ") + whose.where +
            QStringLiteral(" ORDER BY profile, mode, number, operand, answer, local_day"),
        whose.values, [&book](const QSqlQuery& played) {
            book.addSumOnDay(pairedSumKeyOf(played), played.value(2).toLongLong(),
                             played.value(3).toLongLong(), played.value(4).toLongLong());
        });
    record.forEachRow(
        QStringLiteral("SELECT mode, number, operand, answer, ghost, SUM(times) "
                       "FROM answer_tallies WHERE ") +
            whose.where + QStringLiteral(" GROUP BY profile, mode, number, operand, answer, ghost"),
        whose.values, [&book](const QSqlQuery& putOn) {
            book.addAnswer(sumKeyOf(putOn), putOn.value(4).toInt(), putOn.value(5).toLongLong());
        });
    // Kept in tenths of a second; a tenth out of their range, in a file someone edited, is held at
    // the nearest end before it is made milliseconds again.
    record.forEachRow(
        QStringLiteral("SELECT local_day, tenths, times FROM answer_time_tallies WHERE ") +
            whose.where,
        whose.values, [&book](const QSqlQuery& timed) {
            const std::int64_t tenths =
                std::clamp<std::int64_t>(timed.value(1).toLongLong(), 0, kLongestAnswerTenths);
            book.addAnswerTimes(timed.value(0).toLongLong(), tenths * 100,
                                timed.value(2).toLongLong());
        });
}

}  // namespace

ProgressReport readProgressReport(const QString& path, ReportSpan span, std::int64_t today,
                                  std::int64_t profile) {
    ProgressReport report;
    RecordReading record(path);
    if (record.missing()) {
        report.nothingEverPlayed = true;
        return report;
    }
    TallyBook book(span, today);
    // Days after today (a clock once set ahead, or a hostile file) belong to no span.
    readTallies(record, whoseOf(profile, firstDayOf(span, today), today), book);
    static_cast<ProgressTallies&>(report) = book.tallies();
    const Whose later = whoseOf(profile, today + 1, std::numeric_limits<qint64>::max());
    QSqlQuery after = record.ask(
        QStringLiteral("SELECT COUNT(DISTINCT local_day) FROM day_tallies WHERE ") + later.where,
        later.values);
    report.daysAfterToday = after.next() ? after.value(0).toLongLong() : 0;
    if (report.days.empty()) {
        const Whose ever = whoseOf(profile, std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max());
        QSqlQuery any = record.ask(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_tallies WHERE ") + ever.where + ")",
            ever.values);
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
