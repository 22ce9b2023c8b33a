#pragma once

// The record of play on disk: one SQLite file, through Qt SQL's SQLite driver, in write-ahead-log
// mode. A store is used by one thread only, the one that opened it: Qt SQL connections do not
// move between threads.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "profile_id.h"
#include "record_of_play.h"

namespace kutyapik {

struct StoreProblem {
    // A lasting problem stays for the whole run (the file is no database, is made by a newer
    // game, cannot be written); a passing one may clear (the file is locked, the disk is full).
    bool lasting = false;
    std::string text;
};

class RecordStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit RecordStore(QString path);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Opens the file. Writing, it makes the folder and the file when they are missing and brings
    // an older layout up to date; reading, it takes the file in this version's layout or an
    // older one (layout() says which; RecordReading takes only this version's). A path that is a
    // link, a folder or anything but a plain file is refused, never opened. Waits at most
    // `busyMs` for another program's lock.
    std::optional<StoreProblem> open(Access access, int busyMs = 1000);
    bool isOpen() const { return open_; }
    // The layout of the open file: kLayout once opened to write.
    int layout() const { return layout_; }

    static constexpr int kLayout = 5;

    // Adds one row of the child `profile`, committed when this returns without a problem.
    // `endedAtUtcMs`: milliseconds since 1970, UTC.
    std::optional<StoreProblem> add(const CharacterRow& row, std::int64_t endedAtUtcMs,
                                    std::int64_t profile = kFirstProfile);

    QSqlDatabase database() const;
    const QString& path() const { return path_; }

private:
    QString path_;
    QString connection_;
    bool open_ = false;
    int layout_ = 0;
};

// The statements that bring a record from layout `layout - 1` (none for 1) to `layout`, in
// order; empty for a layout this program does not have.
QStringList layoutStatements(int layout);

// The day `utcMs` falls on in the machine's time zone, as days since 1970-01-01.
std::int64_t localDayOf(std::int64_t utcMs);

}  // namespace kutyapik
