/*
 * Builds a report window without a parent and starts its first read before returning it.
 */
#include "report_entry.h"

#include "report_window.h"

QWidget* kutyapik_report_window_2(const QString& recordPath, std::int64_t (*today)(),
                                  std::int64_t child) {
    auto* window = new kutyapik::ReportWindow(recordPath, today, child);
    window->refresh();
    return window;
}
