#pragma once

#include <QIcon>
#include <array>
#include <vector>

#include "picture_catalog.h"

namespace kutyapik {

// A drawing of the icon and the size it is drawn for.
struct IconDrawing {
    const char* asset;
    int sizePx;
};

// The small size has a drawing of its own, as the large one's thin lines blur at 16 pixels.
inline constexpr std::array<IconDrawing, 2> kLifebuoyDrawings{
    {{"lifebuoy-16", 16}, {"lifebuoy", 32}}};

// The drawings of the icon as pictures, to be prepared ahead (PictureCatalog::prepare).
std::vector<Picture> lifebuoyPictures();

// The red-and-white lifebuoy of both windows, at 16 and 32 pixels.
QIcon lifebuoyIcon(PictureCatalog& pictures, qreal devicePixelRatio);

}  // namespace kutyapik
