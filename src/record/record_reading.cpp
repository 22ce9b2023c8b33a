/*
 * Opens a record read-only and runs queries on it, so that a caller may ask several questions and
 * look at problem() once at the end. Once a problem is kept, later questions are not run.
 */
#include "record_reading.h"

#include <QFileInfo>
#include <QSqlError>

namespace kutyapik {

RecordReading::RecordReading(const QString& path, int busyMs) : store_(path) {
    // Looked at first because open() would report a missing file as a problem.
    if (!QFileInfo::exists(path)) {
        missing_ = true;
        return;
    }
    if (const auto problem = store_.open(RecordStore::Access::ReadOnly, busyMs)) {
        problem_ = QString::fromStdString(problem->text);
    } else if (store_.layout() != RecordStore::kLayout) {
        // An older layout, since open() itself refuses a newer one.
        problem_ = QStringLiteral(
            "kept by an older version of the game; play once to bring it up to date");
    }
}

QSqlQuery RecordReading::ask(const QString& sql,
                             const std::vector<std::pair<QString, QVariant>>& values) {
    QSqlQuery query(store_.database());
    // A query that was never run gives no rows, so callers' loops simply end.
    if (!readable()) {
        return query;
    }
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const auto& [name, value] : values) {
        query.bindValue(name, value);
    }
    if (!query.exec() && problem_.isEmpty()) {
        problem_ = query.lastError().databaseText();
    }
    return query;
}

}  // namespace kutyapik
