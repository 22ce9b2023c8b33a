#pragma once

// Decoding a picture file's bytes (GIF, first frame, or JPEG) with Qt's image readers, in bounded
// memory and time. Qt's readers cannot be cancelled and some files make them work for minutes (a
// GIF whose first image declares far more pixels than its screen, a JPEG with thousands of
// refinement scans), so the declared sizes are checked before a pixel is decoded, and the bytes
// reach the reader through a device that runs dry once the decode is to be given up: the readers
// take their input a few kilobytes at a time, and end soon after it stops.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "picture.h"

namespace kutyapik {

struct PictureBounds {
    // Pictures larger than this on either side are refused before they are decoded: the plane is
    // 100 x 48, and a file declaring 20000 x 20000 would cost over a gigabyte of memory.
    int largestSidePx = 1024;
    // More scans than this in a JPEG are refused: an ordinary progressive JPEG has about ten.
    std::size_t mostJpegScans = 100;
    // A decode that takes longer is given up; with the sizes above, a real picture takes
    // milliseconds.
    std::chrono::milliseconds longestDecode{2000};
};

// The picture in `bytes`, transparency kept, in a format that paints fast; or why there is none
// ("is damaged (...)"), to follow the file's path in a message. `stop`, asked as the decode goes,
// gives the decode up at once when it says true (the program is ending). Needs a QGuiApplication
// for Qt's image readers; safe on any one thread at a time.
std::variant<Picture, std::string> decodePicture(std::string_view bytes,
                                                 const PictureBounds& bounds,
                                                 const std::function<bool()>& stop = {});

}  // namespace kutyapik
