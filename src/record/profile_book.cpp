/*
 * Reads and changes the children's profiles through the store's database, each call first checking
 * that the store is open. Values are bound to the statements, and a failed statement comes back as
 * a StoreProblem. Names pass through the same cleaning when written and when read, and pictures
 * through the same range check, so what a list gives obeys the limits even if the file does not.
 * Removing a child touches several tables and is the one change run in an explicit transaction.
 */
#include "profile_book.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <initializer_list>

namespace kutyapik {

namespace {

// Prefers the database's own message and falls back to the driver's when that is empty.
StoreProblem problemOf(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    return StoreProblem{
        false,
        (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).toStdString()};
}

StoreProblem lasting(const char* text) {
    return StoreProblem{true, text};
}

int pictureOf(const QVariant& value) {
    bool ok = false;
    const qlonglong picture = value.toLongLong(&ok);
    // The range is checked on the 64-bit value, before the cast to int could cut a large number
    // down to one that looks valid. Text that is no number also gives 0.
    return ok && picture >= 0 && picture <= ProfileBook::kMostPicture ? static_cast<int>(picture)
                                                                      : 0;
}

bool removedFromNames(char32_t c) {
    // These two are not in the categories below and count as spaces for QChar::isSpace, so without
    // this test they would become a space instead of vanishing.
    if (c == U'\u2028' || c == U'\u2029') {
        return true;  // line and paragraph separators
    }
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return true;
        default:
            return false;
    }
}

// A prepared statement with its values bound in order, run; its problem when it failed.
std::optional<StoreProblem> exec(QSqlQuery& query, const QString& sql,
                                 std::initializer_list<QVariant> values) {
    query.prepare(sql);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return problemOf(query);
    }
    return std::nullopt;
}

QVariant idValue(std::int64_t id) {
    // Where std::int64_t is long, QVariant has no exact constructor for it and the call would be
    // ambiguous; qint64 is long long.
    return QVariant::fromValue<qint64>(id);
}

}  // namespace

QString shownProfileName(const QString& raw) {
    QString shown;
    // Counts code points, not QChars: a character outside the basic plane adds two units to the
    // string but one here.
    int kept = 0;
    bool spaceDue = false;
    for (qsizetype at = 0; at < raw.size() && kept < ProfileBook::kLongestName; ++at) {
        // A lone surrogate stands as itself, and is removed as one (category Cs).
        char32_t c = raw[at].unicode();
        if (QChar::isHighSurrogate(c) && at + 1 < raw.size() && raw[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(raw[at], raw[at + 1]);
            ++at;
        }
        // Comes before the space test, so a tab or newline, being a control character, is dropped
        // without leaving a space: "a", tab, "b" gives "ab".
        if (removedFromNames(c)) {
            continue;
        }
        if (QChar::isSpace(c)) {
            // Only noted here, so a run of spaces makes one, and none is noted before the first
            // kept character.
            spaceDue = kept > 0;
            continue;
        }
        if (spaceDue) {
            // A space is kept only with a character after it: a name never ends in one.
            if (kept + 2 > ProfileBook::kLongestName) {
                break;
            }
            shown += u' ';
            spaceDue = false;
            ++kept;
        }
        if (QChar::requiresSurrogates(c)) {
            shown += QChar(QChar::highSurrogate(c));
            shown += QChar(QChar::lowSurrogate(c));
        } else {
            shown += QChar(static_cast<char16_t>(c));
        }
        ++kept;
    }
    return shown;
}

// Keeps a reference only, so the store must outlive the book.
ProfileBook::ProfileBook(RecordStore& store) : store_(store) {}

std::variant<std::vector<ProfileRow>, StoreProblem> ProfileBook::list() {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlQuery query(store_.database());
    query.setForwardOnly(true);
    if (auto problem = exec(query,
                            QStringLiteral("SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE "
                                           "type = 'table' AND name = 'profiles')"),
                            {})) {
        return *problem;
    }
    if (!query.next() || !query.value(0).toBool()) {
        return std::vector<ProfileRow>{ProfileRow{kFirstProfile, QString(), 0}};
    }
    // Ends the first SELECT before the query object is used again.
    query.finish();
    // The name is cut inside the database, so an overlong one is never loaded whole. The cast
    // makes text of it even if the column holds a blob.
    if (auto problem = exec(query,
                            QStringLiteral("SELECT id, CAST(substr(name, 1, ?) AS TEXT), picture "
                                           "FROM profiles ORDER BY id LIMIT ?"),
                            {kNameReadAtMost, kMostProfiles})) {
        return *problem;
    }
    std::vector<ProfileRow> profiles;
    while (query.next()) {
        profiles.push_back(ProfileRow{query.value(0).toLongLong(),
                                      shownProfileName(query.value(1).toString()),
                                      pictureOf(query.value(2))});
    }
    return profiles;
}

std::variant<std::int64_t, StoreProblem> ProfileBook::add(const QString& name, int picture) {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlQuery query(store_.database());
    if (auto problem = exec(query, QStringLiteral("SELECT COUNT(*) FROM profiles"), {})) {
        return *problem;
    }
    if (query.next() && query.value(0).toLongLong() >= kMostProfiles) {
        return lasting("no room for another child");
    }
    query.finish();
    if (auto problem =
            exec(query, QStringLiteral("INSERT INTO profiles (name, picture) VALUES (?, ?)"),
                 {shownProfileName(name), pictureOf(picture)})) {
        return *problem;
    }
    // SQLite keeps this id per connection, so it is read right after the INSERT, before another
    // one can replace it.
    return query.lastInsertId().toLongLong();
}

std::optional<StoreProblem> ProfileBook::rename(std::int64_t id, const QString& name) {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlQuery query(store_.database());
    if (auto problem = exec(query, QStringLiteral("UPDATE profiles SET name = ? WHERE id = ?"),
                            {shownProfileName(name), idValue(id)})) {
        return problem;
    }
    // SQLite counts the rows the WHERE matched, even if the new name equals the old one, so a
    // count of 0 means the id is unknown.
    if (query.numRowsAffected() != 1) {
        return lasting("no such child");
    }
    return std::nullopt;
}

std::optional<StoreProblem> ProfileBook::setPicture(std::int64_t id, int picture) {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlQuery query(store_.database());
    if (auto problem = exec(query, QStringLiteral("UPDATE profiles SET picture = ? WHERE id = ?"),
                            {pictureOf(picture), idValue(id)})) {
        return problem;
    }
    if (query.numRowsAffected() != 1) {
        return lasting("no such child");
    }
    return std::nullopt;
}

// Counts the characters table alone; the tallies that remove() also deletes are not in the number.
// An unknown id gives 0, not a problem.
std::variant<std::int64_t, StoreProblem> ProfileBook::rowsOf(std::int64_t id) {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlQuery query(store_.database());
    query.setForwardOnly(true);
    if (auto problem =
            exec(query, QStringLiteral("SELECT COUNT(*) FROM characters WHERE profile = ?"),
                 {idValue(id)})) {
        return *problem;
    }
    return query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<StoreProblem> ProfileBook::remove(std::int64_t id) {
    if (!store_.isOpen()) {
        return lasting("not open");
    }
    QSqlDatabase db = store_.database();
    QSqlQuery query(db);
    // Takes the write lock before the checks below, so no other connection can add or remove a
    // profile between them and the deletes.
    if (auto problem = exec(query, QStringLiteral("BEGIN IMMEDIATE"), {})) {
        return problem;
    }
    // Each failure after BEGIN must leave through here, or the transaction would stay open on the
    // store's connection. The problem is passed by value and built beforehand, since running
    // ROLLBACK replaces the query's last error.
    const auto undone = [&query](StoreProblem problem) {
        query.finish();
        query.exec(QStringLiteral("ROLLBACK"));
        return problem;
    };
    // One row answers both questions: does this child exist, and is there another. If 5 is the
    // only profile, removing 5 reads 1 and 0 and is refused as the last child; removing 8 reads 0
    // and 1 and is refused as unknown.
    if (auto problem = exec(query,
                            QStringLiteral("SELECT EXISTS (SELECT 1 FROM profiles WHERE id = ?), "
                                           "EXISTS (SELECT 1 FROM profiles WHERE id <> ?)"),
                            {idValue(id), idValue(id)})) {
        return undone(*problem);
    }
    if (!query.next()) {
        return undone(problemOf(query));
    }
    if (!query.value(0).toBool()) {
        return undone(lasting("no such child"));
    }
    if (!query.value(1).toBool()) {
        return undone(lasting("the last child is kept"));
    }
    query.finish();
    for (const char* table :
         {"characters", "day_tallies", "sum_tallies", "answer_tallies", "answer_time_tallies"}) {
        // A table name cannot be a bound value, so it is put into the text from the fixed list
        // above; the id is still bound. A new table with rows per profile has to join that list,
        // or its rows would outlive the child.
        if (auto problem = exec(
                query, QStringLiteral("DELETE FROM %1 WHERE profile = ?").arg(QLatin1String(table)),
                {idValue(id)})) {
            return undone(*problem);
        }
    }
    // The profile goes last, after the rows that name it.
    if (auto problem =
            exec(query, QStringLiteral("DELETE FROM profiles WHERE id = ?"), {idValue(id)})) {
        return undone(*problem);
    }
    // A COMMIT can fail, for instance when the database is busy, and leave the transaction open,
    // so this too is rolled back.
    if (auto problem = exec(query, QStringLiteral("COMMIT"), {})) {
        return undone(*problem);
    }
    return std::nullopt;
}

}  // namespace kutyapik
