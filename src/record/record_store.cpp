#include "record_store.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace kutyapik {

namespace {

// Raising kLayout needs a layout file of the new number among the program's resources, or
// bringUpToDate() gives up and rolls back.
constexpr int kSchemaVersion = RecordStore::kLayout;

// SQLite's primary result codes, as the driver passes them on.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kFull = 13;
constexpr int kIoError = 10;

int sqliteCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code: 261 & 0xff is 5, busy. A code that is
    // no number gives -1, which matches none of the constants.
    return ok ? (code & 0xff) : -1;
}

StoreProblem problemOf(const QSqlError& error) {
    const int code = sqliteCode(error);
    // A lock may be released and a disk may be freed, so these four are worth another try; any
    // other code, -1 included, counts as lasting.
    const bool passing = code == kBusy || code == kLocked || code == kFull || code == kIoError;
    QString text = error.driverText();
    if (!error.databaseText().isEmpty()) {
        text = error.databaseText();
    }
    return StoreProblem{!passing, text.toStdString()};
}

StoreProblem lasting(const QString& text) {
    return StoreProblem{true, text.toStdString()};
}

}  // namespace

// The statements of one of the program's SQL files, in order, without their comments. A
// statement ends with the line that ends in ";", a trigger with its line "END;".
QStringList layoutStatements(int layout) {
    QFile file(QStringLiteral(":/record/layout-%1.sql").arg(layout));
    if (!file.open(QIODevice::ReadOnly)) {
        // No statements at all is how the caller learns that the file is missing.
        return {};
    }
    QStringList statements;
    QStringList lines;
    bool inTrigger = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The lines of a statement are joined into one, where a comment left in would swallow the
        // rest. The cut does not look at quotes, so a layout file must not have "--" inside a
        // string.
        const QString code = line.section(QStringLiteral("--"), 0, 0).trimmed();
        if (code.isEmpty()) {
            continue;
        }
        // Inside a trigger the semicolons of its body end nothing. It is recognised by a line that
        // starts with exactly these capitals.
        inTrigger = inTrigger || code.startsWith(QStringLiteral("CREATE TRIGGER"));
        lines << code;
        const bool ends = inTrigger ? code == QStringLiteral("END;") : code.endsWith(u';');
        if (ends) {
            statements << lines.join(u' ');
            lines.clear();
            inTrigger = false;
        }
    }
    // Lines after the last ended statement are dropped, so the last one needs its semicolon too.
    return statements;
}

namespace {

std::optional<StoreProblem> run(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        return problemOf(query.lastError());
    }
    return std::nullopt;
}

// Brings the layout to this version's in one transaction: a file made afresh, or by an earlier
// version. A file from a newer game is left as it is.
std::optional<StoreProblem> bringUpToDate(QSqlDatabase& db) {
    // The lock comes first and the version is read again under it: another program may have
    // upgraded the file since open() looked. The loop below then has nothing to do.
    if (auto problem = run(db, QStringLiteral("BEGIN IMMEDIATE"))) {
        return problem;
    }
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        const StoreProblem problem = problemOf(version.lastError());
        run(db, QStringLiteral("ROLLBACK"));
        return problem;
    }
    const int found = version.value(0).toInt();
    version.finish();
    if (found > kSchemaVersion) {
        run(db, QStringLiteral("ROLLBACK"));
        return lasting(
            QStringLiteral("made by a newer version of the game (layout %1)").arg(found));
    }
    // Each layout file brings the one before it up by one; a new file starts from the first.
    for (int layout = found + 1; layout <= kSchemaVersion; ++layout) {
        // If kLayout is 3, a file at 1 gets layouts 2 and 3, and a new file, whose user_version is
        // 0, gets 1, 2 and 3. Nothing here writes user_version, so a layout file that does not set
        // it would be applied again at the next open.
        const QStringList statements = layoutStatements(layout);
        if (statements.isEmpty()) {
            run(db, QStringLiteral("ROLLBACK"));
            return lasting(QStringLiteral("the program lacks its layout %1").arg(layout));
        }
        for (const QString& statement : statements) {
            if (auto problem = run(db, statement)) {
                // Undoes the earlier layouts of this run as well, so the file stays at the version
                // it was found with.
                run(db, QStringLiteral("ROLLBACK"));
                return problem;
            }
        }
    }
    return run(db, QStringLiteral("COMMIT"));
}

}  // namespace

std::int64_t localDayOf(std::int64_t utcMs) {
    // The date is taken in the machine's time zone: 84600000 ms is 23:30 UTC on the first day,
    // which gives 0 in UTC but 1 where clocks are an hour ahead.
    const QDate day = QDateTime::fromMSecsSinceEpoch(utcMs).date();
    return QDate(1970, 1, 1).daysTo(day);
}

// Qt's connection names are shared by the whole program; the object's address gives each living
// store its own.
RecordStore::RecordStore(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("kutyapik-record-%1").arg(reinterpret_cast<quintptr>(this))) {}

RecordStore::~RecordStore() {
    {
        // The inner block lets this handle go before removeDatabase(), which warns of a connection
        // still in use otherwise. Queries made on the connection must be gone by then too.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isValid()) {
            db.close();
        }
    }
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::removeDatabase(connection_);
    }
}

QSqlDatabase RecordStore::database() const {
    // The false keeps Qt from opening the connection by itself; before open() has added it, the
    // handle is invalid.
    return QSqlDatabase::database(connection_, false);
}

std::optional<StoreProblem> RecordStore::open(Access access, int busyMs) {
    const QFileInfo file(path_);
    if (file.isSymLink() || (file.exists() && !file.isFile())) {
        return lasting(QStringLiteral("not a plain file"));
    }
    const bool writing = access == Access::ReadWrite;
    if (!file.exists()) {
        if (!writing) {
            return lasting(QStringLiteral("no record yet"));
        }
        // SQLite creates a missing file but not the folder it lies in.
        if (!QDir().mkpath(file.absolutePath())) {
            return lasting(QStringLiteral("cannot make the folder %1").arg(file.absolutePath()));
        }
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        return lasting(QStringLiteral("Qt's SQLite driver is not installed"));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs);
    if (!writing) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    db.setConnectOptions(options);
    if (!db.open()) {
        return problemOf(db.lastError());
    }
    QSqlQuery version(db);
    // SQLite puts off reading the file until a statement needs it, so a file that is no database
    // can pass db.open() and fail here.
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        return problemOf(version.lastError());
    }
    const int found = version.value(0).toInt();
    version.finish();
    // Comes before the journal mode is set, which would already change a newer game's file.
    if (found > kSchemaVersion) {
        return lasting(
            QStringLiteral("made by a newer version of the game (layout %1)").arg(found));
    }
    if (writing) {
        QSqlQuery mode(db);
        if (!mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !mode.next()) {
            return problemOf(mode.lastError());
        }
        if (mode.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
            return lasting(QStringLiteral("cannot keep a write-ahead log beside it"));
        }
        mode.finish();
        // Committed rows survive the program being killed; only a power cut can cost the last.
        if (auto problem = run(db, QStringLiteral("PRAGMA synchronous = NORMAL"))) {
            return problem;
        }
        if (found < kSchemaVersion) {
            if (auto problem = bringUpToDate(db)) {
                return problem;
            }
        }
    }
    // A reader keeps the number found, which may be older than kLayout, and has to check layout()
    // before relying on newer tables.
    layout_ = writing ? kSchemaVersion : found;
    open_ = true;
    return std::nullopt;
}

std::optional<StoreProblem> RecordStore::add(const CharacterRow& row, std::int64_t endedAtUtcMs,
                                             std::int64_t profile) {
    if (!open_) {
        return lasting(QStringLiteral("not open"));
    }
    QSqlDatabase db = database();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO characters (ended_at, mode, operand, number, answer, outcome, ghost_passed, "
        "steered, seen, flight_ms, local_day, profile, answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?)"));
    insert.addBindValue(QVariant::fromValue<qint64>(endedAtUtcMs));
    insert.addBindValue(static_cast<int>(row.mode));
    insert.addBindValue(row.operand);
    insert.addBindValue(row.number);
    insert.addBindValue(row.answer);
    insert.addBindValue(static_cast<int>(row.outcome));
    insert.addBindValue(row.ghostPassed ? QVariant(*row.ghostPassed)
                                        : QVariant(QMetaType::fromType<int>()));
    insert.addBindValue(row.steered ? 1 : 0);
    insert.addBindValue(row.seen ? 1 : 0);
    insert.addBindValue(QVariant::fromValue<qint64>(row.flightMs));
    insert.addBindValue(QVariant::fromValue<qint64>(localDayOf(endedAtUtcMs)));
    insert.addBindValue(QVariant::fromValue<qint64>(profile));
    insert.addBindValue(row.answerMs ? QVariant::fromValue<qint64>(*row.answerMs)
                                     : QVariant(QMetaType::fromType<qint64>()));
    // Without a transaction around it, the statement is its own transaction: committed here.
    if (!insert.exec()) {
        return problemOf(insert.lastError());
    }
    return std::nullopt;
}

}  // namespace kutyapik
