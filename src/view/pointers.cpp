#include "pointers.h"

namespace kutyapik {

namespace {
constexpr int kPointerSizePx = 32;
}

Pointers::Pointers(PictureCatalog& pictures, qreal devicePixelRatio)
    : lifebuoy_(pictures.iconPixmap("lifebuoy", kPointerSizePx, devicePixelRatio), 16, 16),
      // The envelope points with its top-left corner.
      envelope_(pictures.iconPixmap("envelope", kPointerSizePx, devicePixelRatio), 2, 6) {}

const QCursor& Pointers::cursorFor(MousePointer pointer) const {
    switch (pointer) {
        case MousePointer::Cross:
            return cross_;
        case MousePointer::Lifebuoy:
            return lifebuoy_;
        case MousePointer::Envelope:
            return envelope_;
        case MousePointer::Arrow:
        case MousePointer::Default:
            break;
    }
    return arrow_;
}

}  // namespace kutyapik
