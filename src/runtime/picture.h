#pragma once

// A picture as the scene holds it: either one of the program's own drawings, named, or pixels
// read from a file. The game only copies pictures between sprites and reads their size; the view
// knows how to draw them.

#include <memory>
#include <string>

namespace kutyapik {

// Decoded pixels of a picture read from a file; defined by the loader that made them.
class PictureData;

struct Picture {
    // Name of a built-in drawing ("ghost/7", "plane"); empty for a picture read from a file.
    std::string asset;
    // Pixels read from a file; null for a built-in drawing.
    std::shared_ptr<const PictureData> pixels;
    // Size in pixels at 96 dpi; a sprite showing the picture is 15 twips a pixel.
    int widthPx = 0;
    int heightPx = 0;

    static Picture builtIn(std::string name, int widthPx, int heightPx) {
        return Picture{std::move(name), nullptr, widthPx, heightPx};
    }

    bool isEmpty() const { return asset.empty() && !pixels; }

    // Same drawing or the very same decoded pixels.
    friend bool operator==(const Picture& a, const Picture& b) {
        return a.pixels == b.pixels && a.widthPx == b.widthPx && a.heightPx == b.heightPx &&
               a.asset == b.asset;
    }
};

}  // namespace kutyapik
