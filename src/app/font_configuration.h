#pragma once

namespace kutyapik {

// Reads the desktop's font configuration (a hundred-odd files) on a thread of its own, while the
// window's thread connects to the display: the first text the window measures then finds it read,
// and the window shows sooner. Call before the application object; it needs nothing of Qt.
// Nothing waits for the thread: the program may end while it still reads, and a configuration
// that cannot be read holds up the first text just as it would without it.
void readFontConfigurationAhead();

}  // namespace kutyapik
