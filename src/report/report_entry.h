#pragma once

// The functions of the report's module (kutyapik-report.so) that the program calls: the window,
// and the report on paper. The program loads the module the first time the report is asked for
// and finds an entry by its name; the window it returns is a plain QWidget to the program, the
// page plain bytes, so nothing of Qt Charts reaches the program itself.
//
// The name carries the entry's version: a module built with other arguments or another result
// has another name, and a program never calls an entry it does not know.

#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "report_tallies.h"

class QByteArray;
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

// Reads the report of the child with profile `child` (0: all children) for `span` ending on
// `today` (days since 1970-01-01) from the record at `recordPath`, on the calling thread, which
// must be the application's (Qt Charts paints there only), and paints it as a one-page PDF
// headed with `childName` (empty: all children, or a child without a name). True with the
// document in `*pdf`; false with why in `*problem`, in one line. Both are the caller's: the
// module only assigns to them, and program and module share one Qt, which owns their memory.
Q_DECL_EXPORT bool kutyapik_report_pdf_1(const QString& recordPath, kutyapik::ReportSpan span,
                                         std::int64_t today, std::int64_t child,
                                         const QString& childName, QByteArray* pdf,
                                         QString* problem);
}

namespace kutyapik {

// The entries' names in the module, and their types.
inline constexpr char kReportEntryName[] = "kutyapik_report_window_3";
using ReportEntry = decltype(&kutyapik_report_window_3);
inline constexpr char kReportPdfEntryName[] = "kutyapik_report_pdf_1";
using ReportPdfEntry = decltype(&kutyapik_report_pdf_1);

}  // namespace kutyapik
