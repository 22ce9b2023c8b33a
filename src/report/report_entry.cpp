#include "report_entry.h"

#include "report_window.h"

QWidget* kutyapik_report_window_3(const QString& recordPath, std::int64_t (*today)(),
                                  std::int64_t child,
                                  void (*practise)(void* context, std::int64_t child),
                                  void* context) {
    auto* window = new kutyapik::ReportWindow(recordPath, today, child);
    if (practise != nullptr) {
        window->practise = [practise, context](std::int64_t shown) { practise(context, shown); };
    }
    window->refresh();
    return window;
}
