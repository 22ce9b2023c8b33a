#pragma once

#include <QCursor>
#include <vector>

#include "picture_catalog.h"
#include "scene_objects.h"

namespace kutyapik {

// A pointer of our own: its drawing, kPointerSizePx square, and the point of it that points.
struct PointerDrawing {
    const char* asset;
    int hotX;
    int hotY;
};
inline constexpr int kPointerSizePx = 32;
inline constexpr PointerDrawing kLifebuoyPointer{"lifebuoy", 16, 16};
// The envelope points with its top-left corner.
inline constexpr PointerDrawing kEnvelopePointer{"envelope", 2, 6};

// The drawings of our own pointers at their designed size, to be prepared ahead
// (PictureCatalog::prepare): the view makes its pointers before anything else it shows.
std::vector<Picture> pointerPictures();

// The mouse pointers of the scene: the system's arrow and cross, and our lifebuoy and envelope,
// drawn `scale` times their designed size, hot spots and all, for a scaled scene.
class Pointers {
public:
    explicit Pointers(PictureCatalog& pictures, qreal devicePixelRatio, qreal scale = 1);
    const QCursor& cursorFor(MousePointer pointer) const;

private:
    QCursor arrow_{Qt::ArrowCursor};
    QCursor cross_{Qt::CrossCursor};
    QCursor lifebuoy_;
    QCursor envelope_;
};

}  // namespace kutyapik
