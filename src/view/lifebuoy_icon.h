#pragma once

#include <QIcon>

#include "picture_catalog.h"

namespace kutyapik {

// The red-and-white lifebuoy of both windows, at 16 and 32 pixels.
QIcon lifebuoyIcon(PictureCatalog& pictures, qreal devicePixelRatio);

}  // namespace kutyapik
