/*
 * Computes a uniform scale and a centring offset, then converts between scene and widget pixels
 * with them. Each conversion rounds in its own way: outward for areas, to the nearest edge for
 * layout, and down for the pixel under a point.
 */
#include "view_scale.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace kutyapik {

ViewScale ViewScale::fitting(QSize designed, QSize available) {
    if (designed.isEmpty() || available.isEmpty() || available == designed) {
        return {};
    }
    const qreal factor = std::min(static_cast<qreal>(available.width()) / designed.width(),
                                  static_cast<qreal>(available.height()) / designed.height());
    // For example, 400x300 in 1000x600 gives factors 2.5 and 2; the smaller one shows 800x600 at
    // (100, 0).
    const QSize shown(static_cast<int>(std::lround(designed.width() * factor)),
                      static_cast<int>(std::lround(designed.height() * factor)));
    return {factor, QPoint((available.width() - shown.width()) / 2,
                           (available.height() - shown.height()) / 2)};
}

QTransform ViewScale::transform() const {
    // Qt applies the later call to a point first, so the point is scaled and then moved, and
    // origin stays in widget pixels.
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(factor, factor);
}

QRect ViewScale::toWidget(const QRect& scene) const {
    if (isIdentity()) {
        return scene;
    }
    return transform().mapRect(QRectF(scene)).toAlignedRect();
}

QRect ViewScale::layoutRect(const QRect& scene) const {
    const auto at = [this](int scenePixel) {
        return static_cast<int>(std::lround(scenePixel * factor));
    };
    // The far edge is scaled itself, not the width: at 1.5, a rectangle from 0 to 3 ends at pixel
    // 4 and its neighbour starts at 5. The -1 is there because QRect's corners are inclusive.
    return QRect(QPoint(origin.x() + at(scene.left()), origin.y() + at(scene.top())),
                 QPoint(origin.x() + at(scene.left() + scene.width()) - 1,
                        origin.y() + at(scene.top() + scene.height()) - 1));
}

QPoint ViewScale::toScene(QPoint widget) const {
    if (isIdentity()) {
        return widget;
    }
    // The middle of the widget pixel decides which scene pixel it shows.
    const QPointF at = (QPointF(widget - origin) + QPointF(0.5, 0.5)) / factor;
    // Floor, since a cast alone would pull positions just left of or above the origin into scene
    // pixel 0.
    return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

int ViewScale::toWidgetLength(qreal scenePixels) const {
    return std::max(1, static_cast<int>(std::lround(scenePixels * factor)));
}

}  // namespace kutyapik
