#pragma once

// Reads the progress report on a thread of its own and hands it to the window's thread, and
// writes what the window saves the same way. The window never waits for the disk; a read or a
// write still running when the window or the program goes away is left to finish on its own, and
// its result is dropped.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "profile_book.h"
#include "progress_report.h"
#include "whole_file.h"

namespace kutyapik {

class ReportLoader {
public:
    // `receiver` lives on the window's thread; `done` runs there, unless `receiver` is gone.
    explicit ReportLoader(QObject& receiver);
    ~ReportLoader();
    ReportLoader(const ReportLoader&) = delete;
    ReportLoader& operator=(const ReportLoader&) = delete;

    // What a read hands over: the report of one child (or of all), and the children the record
    // keeps, to choose from.
    struct Read {
        ProgressReport report;
        std::vector<ProfileRow> children;
    };

    // Starts reading `child`'s report (0: all children's); the result of an earlier read still
    // under way is dropped. Without a thread to read on, `done` gets a report that says so.
    void load(QString path, ReportSpan span, std::int64_t today, std::int64_t child,
              std::function<void(const Read&)> done);

    // Writes `bytes` to the file at `path`, whole or not at all: the file there stays as it was
    // until the new one is complete. `done` gets the problem, empty when written; only the latest
    // save is answered.
    void save(QString path, QByteArray bytes, std::function<void(const QString&)> done);
    // Writes every row of `child`'s record (0: every child's) for `span` as CSV to the file at
    // `path`, whole or not at all, as save() does.
    void saveCsv(QString recordPath, ReportSpan span, std::int64_t today, std::int64_t child,
                 QString path, std::function<void(const QString&)> done);

private:
    // Writes what `write` writes to `path` on a thread of its own, whole or not at all.
    void saveWith(QString path, FileWriting write, std::function<void(const QString&)> done);

    struct Mailbox {
        std::mutex mutex;
        QObject* receiver = nullptr;
        int latest = 0;
    };
    static int nextTicket(Mailbox& mailbox);
    // Hands `result` to `done` on the receiver's thread, unless the receiver is gone or a newer
    // job of the mailbox began.
    template <typename Result>
    static void deliver(const std::shared_ptr<Mailbox>& mailbox, int ticket, Result result,
                        const std::function<void(const Result&)>& done);
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<Mailbox> saves_;
};

}  // namespace kutyapik
