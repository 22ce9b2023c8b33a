#include "record_history.h"

#include <QVariant>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "read_ahead_history.h"
#include "record_reading.h"

namespace kutyapik {

namespace {

// A history read waits less for a lock than the report: the game's thread may wait for its end
// when the game closes.
constexpr int kHistoryBusyMs = 200;

struct KeptRow {
    CharacterRow row;
    std::int64_t day = 0;
    std::int64_t endedAtMs = 0;
};

// A row as the record keeps it; nothing for a mode or an outcome this game does not know.
std::optional<KeptRow> keptRowOf(const QSqlQuery& query) {
    const int mode = query.value(1).toInt();
    const int outcome = query.value(5).toInt();
    if (mode < 0 || mode > static_cast<int>(PlayMode::Subtraction) || outcome < 0 ||
        outcome > static_cast<int>(Outcome::Replaced)) {
        return std::nullopt;
    }
    KeptRow kept;
    kept.endedAtMs = query.value(0).toLongLong();
    kept.row.mode = static_cast<PlayMode>(mode);
    kept.row.operand = query.value(2).toInt();
    kept.row.number = query.value(3).toInt();
    kept.row.answer = query.value(4).toInt();
    kept.row.outcome = static_cast<Outcome>(outcome);
    if (!query.value(6).isNull()) {
        kept.row.ghostPassed = query.value(6).toInt();
    }
    kept.row.steered = query.value(7).toBool();
    kept.row.seen = query.value(8).toBool();
    kept.row.flightMs = query.value(9).toLongLong();
    kept.day = query.value(10).toLongLong();
    return kept;
}

}  // namespace

HistorySnapshot readPracticeHistory(const QString& path, std::size_t rowsRead, int busyMs,
                                    std::int64_t profile) {
    HistoryBuilder history;
    RecordReading record(path, busyMs);
    // The latest rows, newest first, and one more to tell whether older ones are left.
    std::vector<KeptRow> latest;
    std::size_t read = 0;
    // A child's latest rows come from the index by profile, whatever the other children played.
    std::vector<std::pair<QString, QVariant>> values = {
        {QStringLiteral(":rows"), QVariant::fromValue<qint64>(static_cast<qint64>(rowsRead) + 1)}};
    QString whose;
    if (profile != kEveryProfile) {
        whose = QStringLiteral("WHERE profile = :profile ");
        values.emplace_back(QStringLiteral(":profile"), QVariant::fromValue<qint64>(profile));
    }
    record.forEachRow(
        QStringLiteral("SELECT ended_at, mode, operand, number, answer, outcome, ghost_passed, "
                       "steered, seen, flight_ms, local_day FROM characters ") +
            whose + QStringLiteral("ORDER BY id DESC LIMIT :rows"),
        values, [&](const QSqlQuery& row) {
            if (++read > rowsRead) {
                history.leaveEarlierOut();
            } else if (auto kept = keptRowOf(row)) {
                latest.push_back(*kept);
            }
        });
    std::for_each(latest.rbegin(), latest.rend(), [&history](const KeptRow& kept) {
        history.add(kept.row, kept.day, kept.endedAtMs);
    });
    if (!record.problem().isEmpty()) {
        history.fail(record.problem().toStdString());
    }
    return history.finish();
}

std::unique_ptr<PracticeHistory> recordHistory(QString path, std::int64_t profile,
                                               std::size_t rowsRead) {
    return std::make_unique<ReadAheadHistory>([path = std::move(path), profile, rowsRead] {
        return readPracticeHistory(path, rowsRead, kHistoryBusyMs, profile);
    });
}

}  // namespace kutyapik
