/*
 * Renders the two drawn cursors once, when Pointers is constructed, and then hands out references
 * to the stored cursors. A different scale or pixel ratio therefore needs a new Pointers, and a
 * reference lasts only as long as its owner.
 */
#include "pointers.h"

#include <cmath>

namespace kutyapik {

namespace {

QCursor cursorOf(const PointerDrawing& drawing, PictureCatalog& pictures, qreal devicePixelRatio,
                 qreal scale) {
    // Picture and hot spot are scaled alike, so the hot spot stays on the same detail: at scale
    // 1.5 a hot spot at 5 moves to 8 (7.5 rounded).
    const auto scaled = [scale](int pixels) {
        return static_cast<int>(std::lround(pixels * scale));
    };
    return QCursor(pictures.iconPixmap(drawing.asset, scaled(kPointerSizePx), devicePixelRatio),
                   scaled(drawing.hotX), scaled(drawing.hotY));
}

}  // namespace

std::vector<Picture> pointerPictures() {
    std::vector<Picture> pictures;
    for (const PointerDrawing& drawing : {kLifebuoyPointer, kEnvelopePointer}) {
        pictures.push_back(Picture::builtIn(drawing.asset, kPointerSizePx, kPointerSizePx));
    }
    return pictures;
}

Pointers::Pointers(PictureCatalog& pictures, qreal devicePixelRatio, qreal scale)
    : lifebuoy_(cursorOf(kLifebuoyPointer, pictures, devicePixelRatio, scale)),
      envelope_(cursorOf(kEnvelopePointer, pictures, devicePixelRatio, scale)) {}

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
            // Both share the arrow below, as would a value outside the enum.
            break;
    }
    return arrow_;
}

}  // namespace kutyapik
