#include "lifebuoy_icon.h"

namespace kutyapik {

QIcon lifebuoyIcon(PictureCatalog& pictures, qreal devicePixelRatio) {
    QIcon icon;
    icon.addPixmap(pictures.iconPixmap("lifebuoy-16", 16, devicePixelRatio));
    icon.addPixmap(pictures.iconPixmap("lifebuoy", 32, devicePixelRatio));
    return icon;
}

}  // namespace kutyapik
