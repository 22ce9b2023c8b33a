#pragma once

// Reads the progress report on a thread of its own and hands it to the window's thread. The
// window never waits for the disk; a read still running when the window or the program goes
// away is left to finish on its own, and its result is dropped.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "profile_book.h"
#include "progress_report.h"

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

private:
    struct Mailbox {
        std::mutex mutex;
        QObject* receiver = nullptr;
        int latest = 0;
    };
    // Hands `report` to `done` on the receiver's thread, unless the receiver is gone or a newer
    // read began.
    static void deliver(const std::shared_ptr<Mailbox>& mailbox, int ticket, Read read,
                        const std::function<void(const Read&)>& done);
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace kutyapik
