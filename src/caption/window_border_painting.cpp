/*
 * Builds the border from one-pixel rings, working inwards; a ring's index picks its colours, so
 * the two outer rings give the relief and further ones are plain face colour.
 */
#include "window_border_painting.h"

namespace kutyapik::caption {

namespace {

// One ring of the border, one pixel wide, with its own colour for the lit and the shaded side.
void paintRing(QPainter& painter, const QRect& ring, const QColor& lit, const QColor& shaded) {
    const int left = ring.left();
    const int top = ring.top();
    const int right = ring.left() + ring.width() - 1;
    const int bottom = ring.top() + ring.height() - 1;
    painter.fillRect(QRect(left, top, ring.width(), 1), lit);
    painter.fillRect(QRect(left, top, 1, ring.height()), lit);
    // Painted after the lit sides, so the shaded colour wins the bottom-left and top-right corner
    // pixels they share.
    painter.fillRect(QRect(left, bottom, ring.width(), 1), shaded);
    painter.fillRect(QRect(right, top, 1, ring.height()), shaded);
}

}  // namespace

void paintRaisedBorder(QPainter& painter, const QRect& outer, int width, const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    QRect ring = outer;
    // A small rectangle runs out before `width` does: 4 x 4 gives rings of 4 x 4 and 2 x 2, then
    // is empty.
    for (int i = 0; i < width && !ring.isEmpty(); ++i) {
        switch (i) {
            case 0:
                paintRing(painter, ring, face, palette.color(QPalette::Shadow));
                break;
            case 1:
                paintRing(painter, ring, palette.color(QPalette::Light),
                          palette.color(QPalette::Dark));
                break;
            default:
                paintRing(painter, ring, face, face);
                break;
        }
        ring.adjust(1, 1, -1, -1);
    }
}

}  // namespace kutyapik::caption
