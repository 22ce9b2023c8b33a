#include "progress_report.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "record_store.h"

namespace kutyapik {

namespace {

std::int64_t firstDayOf(ReportSpan span, std::int64_t today) {
    switch (span) {
        case ReportSpan::Today:
            return today;
        case ReportSpan::SevenDays:
            return today - 6;
        case ReportSpan::ThirtyDays:
            return today - 29;
        case ReportSpan::Everything:
            break;
    }
    return std::numeric_limits<std::int64_t>::min();
}

using SumKey = std::tuple<int, int, int, int>;  // mode, number, operand, answer

// Both tally queries begin their rows with the sum's four columns.
SumKey sumKeyOf(const QSqlQuery& row) {
    return {row.value(0).toInt(), row.value(1).toInt(), row.value(2).toInt(), row.value(3).toInt()};
}

QSqlQuery ask(const QSqlDatabase& db, const QString& sql, std::int64_t from, QString& problem) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(sql);
    if (sql.contains(QStringLiteral(":from"))) {
        query.bindValue(QStringLiteral(":from"), QVariant::fromValue<qint64>(from));
    }
    if (!query.exec() && problem.isEmpty()) {
        problem = query.lastError().databaseText();
    }
    return query;
}

}  // namespace

ProgressReport readProgressReport(const QString& path, ReportSpan span, std::int64_t today) {
    ProgressReport report;
    if (!QFileInfo::exists(path)) {
        report.nothingEverPlayed = true;
        return report;
    }
    RecordStore store(path);
    if (const auto problem = store.open(RecordStore::Access::ReadOnly)) {
        report.problem = QString::fromStdString(problem->text);
        return report;
    }
    const QSqlDatabase db = store.database();
    const std::int64_t from = firstDayOf(span, today);
    QString problem;

    QSqlQuery days = ask(db,
                         QStringLiteral("SELECT local_day, saved, lost FROM day_tallies "
                                        "WHERE local_day >= :from ORDER BY local_day"),
                         from, problem);
    while (days.next()) {
        report.days.push_back(
            {days.value(0).toLongLong(), days.value(1).toInt(), days.value(2).toInt()});
    }

    // The tallies lie in the order of the sums, so adding up the days needs no sorting.
    std::map<SumKey, SumTally> sums;
    QSqlQuery played = ask(db,
                           QStringLiteral("SELECT mode, number, operand, answer, SUM(played), "
                                          "SUM(missed) FROM sum_tallies WHERE local_day >= :from "
                                          "GROUP BY mode, number, operand, answer"),
                           from, problem);
    while (played.next()) {
        const SumKey key = sumKeyOf(played);
        sums[key] = SumTally{static_cast<PlayMode>(std::get<0>(key)),
                             std::get<1>(key),
                             std::get<2>(key),
                             std::get<3>(key),
                             played.value(4).toInt(),
                             played.value(5).toInt(),
                             std::nullopt};
    }

    // The child's answer counts only where the child steered: a character never touched shows
    // where it was dropped, not what the child thought. Of answers given equally often, the
    // lowest ghost is named.
    std::map<SumKey, int> mostTimes;
    QSqlQuery putOn = ask(db,
                          QStringLiteral("SELECT mode, number, operand, answer, ghost, SUM(times) "
                                         "FROM answer_tallies WHERE local_day >= :from "
                                         "GROUP BY mode, number, operand, answer, ghost"),
                          from, problem);
    while (putOn.next()) {
        const SumKey key = sumKeyOf(putOn);
        const int times = putOn.value(5).toInt();
        const auto sum = sums.find(key);
        if (sum != sums.end() && times > mostTimes[key]) {
            mostTimes[key] = times;
            sum->second.mostOftenPutOn = putOn.value(4).toInt();
        }
    }

    std::map<std::pair<int, int>, OperandTally> operands;
    for (const auto& [key, sum] : sums) {
        OperandTally& operand = operands[{std::get<0>(key), std::get<2>(key)}];
        operand.mode = sum.mode;
        operand.operand = sum.operand;
        operand.played += sum.played;
        operand.saved += sum.played - sum.missed;
    }
    for (const auto& [key, operand] : operands) {
        report.operands.push_back(operand);
    }

    if (report.days.empty()) {
        QSqlQuery any =
            ask(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_tallies)"), from, problem);
        report.nothingEverPlayed = any.next() && !any.value(0).toBool();
    }
    if (!problem.isEmpty()) {
        ProgressReport unread;
        unread.problem = problem;
        return unread;
    }
    for (const auto& [key, sum] : sums) {
        (sum.missed > 0 ? report.mostMissed : report.neverMissed).push_back(sum);
    }
    // The most misses first; of equal misses, the larger share missed, then the sum's order.
    std::stable_sort(report.mostMissed.begin(), report.mostMissed.end(),
                     [](const SumTally& a, const SumTally& b) {
                         if (a.missed != b.missed) {
                             return a.missed > b.missed;
                         }
                         return a.missed * b.played > b.missed * a.played;
                     });
    if (report.mostMissed.size() > kMostMissedShown) {
        report.mostMissed.resize(kMostMissedShown);
    }
    return report;
}

}  // namespace kutyapik
