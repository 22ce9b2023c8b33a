#pragma once

// The report on paper: one page a parent or a teacher can print, with the trend, the hard sums
// and how they turned, in the game's language. Painted on the window's thread (Qt Charts draws
// there only) into memory; whoever asked writes the bytes where they go.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "progress_report.h"

namespace kutyapik {

// `report` as read for `span` ending on `today`, of the child called `childName` (empty: all
// children, or the only one), as a one-page A4 PDF. Empty when it cannot be painted.
QByteArray reportPdf(const ProgressReport& report, ReportSpan span, std::int64_t today,
                     const QString& childName);

}  // namespace kutyapik
