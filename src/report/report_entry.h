#pragma once

// The one function of the report window's module (kutyapik-report.so) that the program calls. The
// program loads the module the first time the report is asked for and finds this entry by its
// name; the window it returns is a plain QWidget to the program, so nothing of Qt Charts reaches
// the program itself.
//
// The name carries the entry's version: a module built with other arguments or another result
// has another name, and a program never calls an entry it does not know.

#include <QString>
#include <QtGlobal>
#include <cstdint>

class QWidget;

extern "C" {

// Makes the parent's report over the record of play at `recordPath`, counting back from the day
// `today()` gives (days since 1970-01-01 on the player's calendar), for the child with profile
// `child` (0: all children), and starts reading it. The window is hidden until shown and deletes
// itself when closed. With `practise`, the report offers practice to the child it shows: a press
// calls `practise(context, child)`; without it (null), it offers none.
Q_DECL_EXPORT QWidget* kutyapik_report_window_3(const QString& recordPath, std::int64_t (*today)(),
                                                std::int64_t child,
                                                void (*practise)(void* context, std::int64_t child),
                                                void* context);
}

namespace kutyapik {

// The entry's name in the module, and its type.
inline constexpr char kReportEntryName[] = "kutyapik_report_window_3";
using ReportEntry = decltype(&kutyapik_report_window_3);

}  // namespace kutyapik
