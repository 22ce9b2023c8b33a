#pragma once

// The record of play as a spreadsheet takes it: every row of a span as one line of CSV, for a
// parent who wants to look at the numbers themselves. Read-only, streamed row by row: a year of
// play is half a million rows and never held whole.

#include <QString>
#include <cstdint>

#include "profile_id.h"
#include "report_tallies.h"

class QIODevice;

namespace kutyapik {

struct CsvExport {
    QString problem;  // empty when every row was written
    std::int64_t rows = 0;
};

// Every row of the record at `recordPath` whose local day lies in `span` ending on `today`, of
// the child `profile` (kEveryProfile: every child), to `out` as CSV: UTF-8 with a byte-order mark,
// a header line of the columns
//   id,date,ended_at,child_id,child,mode,number,operand,answer,outcome,ghost_passed,steered,seen,
//   flight_ms,answer_ms
// then a line per row in id order, quoted as RFC 4180 has it, lines ending in CRLF. No record yet
// is the header alone. A problem reading the record or writing `out` ends the export, said in
// `problem`; `rows` says how many rows were read into it.
CsvExport writeRecordCsv(const QString& recordPath, ReportSpan span, std::int64_t today,
                         std::int64_t profile, QIODevice& out);

}  // namespace kutyapik
