#pragma once

// A plain SQLite connection of a test's own, beside the store's: to make files the store must
// meet and to look at what it left.

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kutyapik::testing {

class Peek {
public:
    explicit Peek(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~Peek() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;

    QVariant value(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql) || !query.next()) {
            return {};
        }
        return query.value(0);
    }
    bool exec(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql);
    }
    // Every row of the answer, its columns joined by "|", the rows by newlines.
    QString rows(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList columns;
            for (int column = 0; column < query.record().count(); ++column) {
                columns << query.value(column).toString();
            }
            rows << columns.join(u'|');
        }
        return rows.join(u'\n');
    }

private:
    QString name_ = QStringLiteral("peek");
};

}  // namespace kutyapik::testing
