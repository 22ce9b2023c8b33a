#pragma once

// The sign of practice, for a child who cannot read yet: a golden star between a plus and a
// minus, the game choosing sums of both kinds. Drawn with QPainter at whatever size it is shown,
// so it stays sharp at any scale.

#include <QRectF>

class QPainter;

namespace kutyapik {

// The star alone, as large as fits in `box`, centred.
void paintStar(QPainter& painter, const QRectF& box);

// "+ ★ −" across `box`, centred: the star as high as the box, the signs beside it.
void paintPracticeSign(QPainter& painter, const QRectF& box);

}  // namespace kutyapik
