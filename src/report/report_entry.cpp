#include "report_entry.h"

#include "report_window.h"

QWidget* kutyapik_report_window_1(const QString& recordPath, std::int64_t (*today)()) {
    auto* window = new kutyapik::ReportWindow(recordPath, today);
    window->refresh();
    return window;
}
