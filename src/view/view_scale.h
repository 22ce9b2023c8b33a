#pragma once

// How the scene's pixels lie on a widget: scaled uniformly by `factor` and moved by `origin`
// (widget pixels). In a window of the designed size that is 1 and (0, 0); in full screen the
// scene is scaled to the largest size that fits and centred. The scene's own pixels, and so its
// twips, never change: only where they are shown does.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace kutyapik {

struct ViewScale {
    qreal factor = 1;
    QPoint origin;

    // The largest uniform scale at which `designed` fits into `available`, centred there.
    static ViewScale fitting(QSize designed, QSize available);

    bool isIdentity() const { return factor == 1 && origin.isNull(); }
    // Scene pixels to widget pixels, for a painter.
    QTransform transform() const;
    // The widget pixels a scene rectangle covers, whole pixels, the partly covered ones included.
    QRect toWidget(const QRect& scene) const;
    // Where a scene rectangle is laid out on the widget: edges rounded to the nearest pixel, so
    // neighbouring rectangles stay neighbours (for child widgets).
    QRect layoutRect(const QRect& scene) const;
    // The scene pixel under a widget pixel.
    QPoint toScene(QPoint widget) const;
    // A length in scene pixels as widget pixels, at least one.
    int toWidgetLength(qreal scenePixels) const;
};

}  // namespace kutyapik
