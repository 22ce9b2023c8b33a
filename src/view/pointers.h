#pragma once

#include <QCursor>

#include "picture_catalog.h"
#include "scene_objects.h"

namespace kutyapik {

// The mouse pointers of the scene: the system's arrow and cross, and our lifebuoy and envelope.
class Pointers {
public:
    explicit Pointers(PictureCatalog& pictures, qreal devicePixelRatio);
    const QCursor& cursorFor(MousePointer pointer) const;

private:
    QCursor arrow_{Qt::ArrowCursor};
    QCursor cross_{Qt::CrossCursor};
    QCursor lifebuoy_;
    QCursor envelope_;
};

}  // namespace kutyapik
