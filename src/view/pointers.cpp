#include "pointers.h"

namespace kutyapik {

namespace {

QCursor cursorOf(const PointerDrawing& drawing, PictureCatalog& pictures, qreal devicePixelRatio) {
    return QCursor(pictures.iconPixmap(drawing.asset, kPointerSizePx, devicePixelRatio),
                   drawing.hotX, drawing.hotY);
}

}  // namespace

Pointers::Pointers(PictureCatalog& pictures, qreal devicePixelRatio)
    : lifebuoy_(cursorOf(kLifebuoyPointer, pictures, devicePixelRatio)),
      envelope_(cursorOf(kEnvelopePointer, pictures, devicePixelRatio)) {}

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
