#pragma once

// The progress report's window, one at a time: asked for again, the open one comes forward. Its
// module is loaded the first time the report is asked for; one that cannot be is said on standard
// error.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "problem_report.h"

class QWindow;

namespace kutyapik {

class ReportWindowReference {
public:
    // The module is looked for in `moduleFolders`; the window reads the record at `recordPath`
    // with `today`'s calendar day. `icon` is read as the window opens: it may still be empty now.
    ReportWindowReference(std::vector<std::filesystem::path> moduleFolders, QString recordPath,
                          std::int64_t (*today)(), const QIcon& icon, ProblemReport& problems);
    ~ReportWindowReference();
    ReportWindowReference(const ReportWindowReference&) = delete;
    ReportWindowReference& operator=(const ReportWindowReference&) = delete;

    // False when there is no report to show. A new window shows the child with profile `child`
    // (0: all children); an open one comes forward as it is.
    bool show(std::int64_t child = 0);

    // Set, a report opened from now on offers practice for the child it shows.
    std::function<void(std::int64_t child)> practise;
    // The game's window, which a report opened from now on belongs to (window_placement.h).
    std::function<QWindow*()> owner;

private:
    std::vector<std::filesystem::path> moduleFolders_;
    QString recordPath_;
    std::int64_t (*today_)();
    const QIcon& icon_;
    ProblemReport& problems_;
    QPointer<QWidget> window_;  // deletes itself when closed
    static void practiseFor(void* reference, std::int64_t child);
};

}  // namespace kutyapik
