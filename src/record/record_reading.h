#pragma once

// Reading the record of play without writing to it, for the report and the player's history:
// the file opened read-only on the calling thread, asked one question after another, and the
// first problem met kept in words.

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "record_store.h"

namespace kutyapik {

class RecordReading {
public:
    // Opens the record at `path`, waiting at most `busyMs` for another program's lock.
    explicit RecordReading(const QString& path, int busyMs = 1000);

    // There is no record yet: nothing was ever played, which is no problem.
    bool missing() const { return missing_; }
    // The first problem met, opening or asking; empty while there is none.
    const QString& problem() const { return problem_; }
    bool readable() const { return !missing_ && problem_.isEmpty(); }

    // Runs `sql` with its named values bound (":from"), forward only. A failure is kept as the
    // problem, and the query then gives no rows.
    QSqlQuery ask(const QString& sql, const std::vector<std::pair<QString, QVariant>>& values = {});

    // Asks as ask() does and hands each row of the answer to `each`, in order.
    template <typename Each>
    void forEachRow(const QString& sql, const std::vector<std::pair<QString, QVariant>>& values,
                    Each&& each) {
        QSqlQuery query = ask(sql, values);
        while (query.next()) {
            each(std::as_const(query));
        }
    }

private:
    RecordStore store_;
    bool missing_ = false;
    QString problem_;
};

}  // namespace kutyapik
