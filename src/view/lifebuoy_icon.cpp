/*
 * Builds one icon from a pixmap per listed drawing, leaving Qt to pick the fitting size.
 */
#include "lifebuoy_icon.h"

namespace kutyapik {

QIcon lifebuoyIcon(PictureCatalog& pictures, qreal devicePixelRatio) {
    QIcon icon;
    for (const IconDrawing& drawing : kLifebuoyDrawings) {
        icon.addPixmap(pictures.iconPixmap(drawing.asset, drawing.sizePx, devicePixelRatio));
    }
    return icon;
}

}  // namespace kutyapik
