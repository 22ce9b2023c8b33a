#pragma once

// Work that may wait until a window's first picture is on screen, so that the picture comes
// first: at start-up both compete for the same few cores and the same dynamic loader.

#include <QWidget>
#include <functional>

namespace kutyapik {

// Runs `then` once on `widget`'s thread, from the event loop, after `widget` has painted for the
// first time (the picture has been handed to the screen by then). Nothing runs if `widget` is
// destroyed first.
void afterFirstPaint(QWidget& widget, std::function<void()> then);

}  // namespace kutyapik
