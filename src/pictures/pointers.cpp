/*
 * Makes the two drawn cursors once, when a Pointers object is constructed, and from then on only
 * hands out references to its stored cursors. The list to prepare ahead and the cursors build
 * their pictures through one function, so at scale 1 both name the same asset at the same size.
 */
#include "pointers.h"

#include <cmath>

namespace kutyapik {

namespace {

// Rounds to the nearest pixel, halves away from zero: a hot spot of 2 at scale 1.25 is 2.5 and
// becomes 3, where a plain cast would give 2.
int scaled(int pixels, qreal scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// The picture of a pointer drawn `scale` times its designed size: the one its cursor is made of,
// and the one prepared ahead.
Picture pointerPicture(const PointerDrawing& drawing, qreal scale) {
    const int sizePx = scaled(kPointerSizePx, scale);
    return Picture::builtIn(drawing.asset, sizePx, sizePx);
}

QCursor cursorOf(const PointerDrawing& drawing, PictureCatalog& pictures, qreal devicePixelRatio,
                 qreal scale) {
    return QCursor(pictures.pixmap(pointerPicture(drawing, scale), devicePixelRatio),
                   scaled(drawing.hotX, scale), scaled(drawing.hotY, scale));
}

}  // namespace

std::vector<Picture> pointerPictures() {
    return {pointerPicture(kLifebuoyPointer, 1), pointerPicture(kEnvelopePointer, 1)};
}

Pointers::Pointers(PictureCatalog& pictures, qreal devicePixelRatio, qreal scale)
    : lifebuoy_(cursorOf(kLifebuoyPointer, pictures, devicePixelRatio, scale)),
      envelope_(cursorOf(kEnvelopePointer, pictures, devicePixelRatio, scale)) {}

// The reference points into this object, so it is good only while the object lives.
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
