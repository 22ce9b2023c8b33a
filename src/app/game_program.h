#pragma once

// The whole program: the game window with its real services, the view, the painted frame, the
// wall clock and the record of play, from the load step to the end; or the report alone.

class QApplication;

namespace kutyapik {

struct CommandLine;

// Runs the game until it ends, in the language asked for on the command line, else in the
// desktop's when the game speaks it, else in Russian; the process's exit code. F2 opens the
// progress report beside it; unless the command line says --no-record, the play is recorded.
int runGame(QApplication& application, const CommandLine& commandLine);

// Shows the progress report alone (--report), in the same language, until its window is closed;
// the exit code.
int runReport(QApplication& application, const CommandLine& commandLine);

// Shows the parent's window of the children alone (--profiles), behind its gate, until it is
// closed.
int runChildren(QApplication& application, const CommandLine& commandLine);

}  // namespace kutyapik
