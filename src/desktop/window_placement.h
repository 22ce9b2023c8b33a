#pragma once

// Where a top-level window first appears on the desktop.

class QWidget;

namespace kutyapik {

// Moves `window` to the middle of its screen's free area (the screen less the desktop's panels);
// nothing when the window has no screen.
void centreOnScreen(QWidget& window);

}  // namespace kutyapik
