/*
 * Joins a plain C-linkage interface to the C++ report: one function builds the window and starts
 * its first read, the other reads and paints on the calling thread and turns both kinds of failure
 * into one line of text.
 */
#include "report_entry.h"

#include <QByteArray>
#include <utility>

#include "progress_report.h"
#include "report_pdf.h"
#include "report_window.h"

QWidget* kutyapik_report_window_3(const QString& recordPath, std::int64_t (*today)(),
                                  std::int64_t child,
                                  void (*practise)(void* context, std::int64_t child),
                                  void* context) {
    // The window has no parent and is deleted by its own close. `today` must not be null, as
    // refresh() calls it at once.
    auto* window = new kutyapik::ReportWindow(recordPath, today, child);
    if (practise != nullptr) {
        window->practise = [practise, context](std::int64_t shown) { practise(context, shown); };
    }
    window->refresh();
    return window;
}

bool kutyapik_report_pdf_1(const QString& recordPath, kutyapik::ReportSpan span, std::int64_t today,
                           std::int64_t child, const QString& childName, QByteArray* pdf,
                           QString* problem) {
    const kutyapik::ProgressReport report =
        kutyapik::readProgressReport(recordPath, span, today, child);
    // Checked before painting, because reportPdf() would print the problem as an ordinary page.
    if (!report.problem.isEmpty()) {
        *problem = report.problem;
        return false;
    }
    QByteArray page = kutyapik::reportPdf(report, span, today, childName);
    if (page.isEmpty()) {
        *problem = QStringLiteral("the report's page could not be painted");
        return false;
    }
    *pdf = std::move(page);
    return true;
}
