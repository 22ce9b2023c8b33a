#pragma once

// The whole program: the game window with its real services, the view, the painted frame and the
// wall clock, from the load step to the end.

class QApplication;

namespace kutyapik {

struct CommandLine;

// Runs the game until it ends, in the language asked for on the command line, else in the
// desktop's when the game speaks it, else in Russian; the process's exit code.
int runGame(QApplication& application, const CommandLine& commandLine);

}  // namespace kutyapik
