#pragma once

// Once the program has decided to end, what follows (the sound thread joined and its audio device
// closed, the record's last rows committed, a picture still being decoded) may wait on a device or
// a file that never answers: a sound server that hangs, an audio device that is a pipe nobody
// reads. The player has asked to leave all the same, so the end is bounded: past the bound the
// process ends at once, without the rest of its tidying up, and says so in one line.

#include <chrono>

namespace kutyapik {

// From now on the process ends with `exitCode` at the latest `bound` from now, unless
// tidyingUpDone() comes first. Returns at once.
void endWithin(std::chrono::milliseconds bound, int exitCode);

// Everything that could wait has been tidied up: what remains (the exit itself, with the
// sanitizers' checks in a test build) is not cut short.
void tidyingUpDone();

}  // namespace kutyapik
