#pragma once

// The whole program: the game window with its real services, the view, the painted frame and the
// wall clock, from the load step to the end.

class QApplication;

namespace kutyapik {

// Runs the game until it ends; the process's exit code.
int runGame(QApplication& application);

}  // namespace kutyapik
