/*
 * Draws a gold star, alone or between a plus and a minus, as vector shapes sized from the box
 * given, so nothing is cached between calls. The sign works out one row of widths from the star's
 * size, has the star painted in its middle square, then strokes the plus and minus. Both painting
 * functions restore the painter's state.
 */
#include "practice_star.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kutyapik {

namespace {

const QColor kGold(255, 200, 30);
const QColor kGoldEdge(200, 130, 0);
const QColor kSignInk(20, 40, 120);  // the ink of the field's hints

QPainterPath starPath(QPointF centre, qreal outerRadius) {
    const qreal innerRadius = outerRadius * 0.45;
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outerRadius : innerRadius;
        // Y grows downwards, so -90 degrees puts point 0 at the top; each step turns 36 degrees,
        // even points being tips and odd ones notches.
        const qreal angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF corner = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        point == 0 ? star.moveTo(corner) : star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

}  // namespace

void paintStar(QPainter& painter, const QRectF& box) {
    const qreal radius = std::min(box.width(), box.height()) / 2;
    // A five-pointed star is lower than it is wide: its feet lie 0.81 of the radius below the
    // centre, so the centre moves down a little to sit it in the middle of the box.
    const QPointF centre = box.center() + QPointF(0, radius * 0.095);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(kGoldEdge, std::max(1.0, radius * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kGold);
    // The pen straddles the path: 0.95 plus half its 0.1 width keeps the outline within the
    // radius, once that reaches 10.
    painter.drawPath(starPath(centre, radius * 0.95));
    painter.restore();
}

void paintPracticeSign(QPainter& painter, const QRectF& box) {
    // A 100 by 20 box gives a star of 20, signs of 10, gaps of 3.6 and a row of 47.2 starting at
    // 26.4.
    const qreal starSize = std::min(box.height(), box.width() * 0.45);
    const qreal sign = starSize * 0.5;
    const qreal gap = starSize * 0.18;
    const qreal width = sign + gap + starSize + gap + sign;
    const qreal left = box.center().x() - width / 2;
    const qreal middle = box.center().y();
    paintStar(painter, QRectF(left + sign + gap, middle - starSize / 2, starSize, starSize));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kSignInk, std::max(1.5, sign * 0.22), Qt::SolidLine, Qt::RoundCap));
    const qreal half = sign / 2;
    const QPointF plus(left + half, middle);
    painter.drawLine(plus - QPointF(half, 0), plus + QPointF(half, 0));
    painter.drawLine(plus - QPointF(0, half), plus + QPointF(0, half));
    const QPointF minus(left + width - half, middle);
    painter.drawLine(minus - QPointF(half, 0), minus + QPointF(half, 0));
    painter.restore();
}

}  // namespace kutyapik
