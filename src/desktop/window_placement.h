#pragma once

// Where a top-level window first appears on the desktop, and which window it belongs to.

class QWidget;
class QWindow;

namespace kutyapik {

// Moves `window` to the middle of its screen's free area (the screen less the desktop's panels);
// nothing when the window has no screen.
void centreOnScreen(QWidget& window);

// Makes `window` (a top-level without a parent widget) a window of `owner`'s: the window manager
// or Wayland compositor keeps it over its owner and places it there, as it places a dialog (a
// Wayland client cannot place a window itself). Nothing without an owner.
void belongTo(QWidget& window, QWindow* owner);

}  // namespace kutyapik
