#pragma once

// The plain, platform-like border of a FramedWindow: a raised edge three pixels wide.

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace kutyapik::caption {

// Paints the `width`-pixel border just inside `outer`: a light outer edge at the top and left, a
// dark one at the bottom and right, and the button face between them and the inside.
void paintRaisedBorder(QPainter& painter, const QRect& outer, int width, const QPalette& palette);

}  // namespace kutyapik::caption
