#pragma once

// Hands the move of a window that the user is dragging to the window manager.
//
// The drag is only known to be one once the pointer has gone some way from where the button went
// down, and the window manager moves the window by how far the pointer goes from the point it is
// told the move started at. Told the press, as here, it keeps the spot that was grabbed under the
// pointer; told where the pointer is now (all QWindow::startSystemMove can say), it would leave the
// window behind by the distance already dragged.

#include <QPoint>

class QWindow;

namespace kutyapik::caption {

// Asks the window manager to move `window` with the left button, as from a press at `pressedAt`
// while the pointer is now at `pointerAt` (both global, in logical pixels); the button must still
// be held. On X11 that is the window manager's own move from the press; elsewhere the platform's
// system move. True when the window manager took the move over; false where none can (the caller
// then moves the window itself).
bool handMoveToWindowManager(QWindow& window, QPoint pressedAt, QPoint pointerAt);

}  // namespace kutyapik::caption
