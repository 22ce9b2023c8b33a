#pragma once

// The record written out with no window, for a cron job or an ssh session with no display:
// `kutyapik --export-csv FILE --export-pdf FILE [--span today|7|30|all] [--profile NAME]`. The
// rows of the span as CSV, the report's page as PDF, of the child named (without a name, every
// child together when there are several, the only one otherwise). The record is only read: the
// export never writes to it and never takes the game's lock, so a game may play meanwhile.
//
// Each file is whole or not there: written beside its name and put in its place once complete,
// so a failure leaves what was at the name as it was. A problem is one line on standard error
// ("kutyapik: cannot write /x/y.pdf: Permission denied") and exit code 1.

namespace kutyapik {

struct CommandLine;

// Writes the files the command line asks for; the process's exit code.
int runExport(const CommandLine& commandLine);

}  // namespace kutyapik
