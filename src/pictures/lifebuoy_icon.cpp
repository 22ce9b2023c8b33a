/*
 * Makes one icon from square pictures, listed in one place so that preparing ahead and drawing ask
 * for the same ones.
 */
#include "lifebuoy_icon.h"

namespace kutyapik {

std::vector<Picture> lifebuoyPictures() {
    std::vector<Picture> pictures;
    for (const IconDrawing& drawing : kLifebuoyDrawings) {
        pictures.push_back(Picture::builtIn(drawing.asset, drawing.sizePx, drawing.sizePx));
    }
    return pictures;
}

QIcon lifebuoyIcon(PictureCatalog& pictures, qreal devicePixelRatio) {
    QIcon icon;
    for (const Picture& picture : lifebuoyPictures()) {
        // At a ratio of 2 the pixmaps are 32 and 64 device pixels wide.
        icon.addPixmap(pictures.pixmap(picture, devicePixelRatio));
    }
    return icon;
}

}  // namespace kutyapik
