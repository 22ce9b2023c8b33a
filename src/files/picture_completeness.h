#pragma once

// Qt's image readers show as much of a cut-off GIF or JPEG as they got and call it a success; the
// plane would then fly with its back half missing. These checks walk the file's structure to tell
// a whole picture from one cut short, before it is decoded.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kutyapik {

// A GIF whose first image (the one shown) is complete: header, colour tables, the extensions before
// it and every block of its pixel data up to the block terminator. False for a file cut short
// anywhere before that point, and for anything that is not a GIF.
bool gifHasWholeFirstImage(std::string_view bytes);

// A JPEG whose last scan of pixel data is followed by the end-of-image marker. The marker cannot
// occur inside the pixel data, so a file cut short within or before it has none after the scan.
bool jpegHasEndAfterLastScan(std::string_view bytes);

// Where a GIF's first image lies on its logical screen, in pixels, as the file declares it.
struct GifImageExtent {
    int screenWidth = 0;
    int screenHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Nothing for a file that is not a GIF or ends before its first image descriptor. Readers report
// the screen's size, but decode every pixel the first image declares, inside the screen or not.
std::optional<GifImageExtent> gifFirstImageExtent(std::string_view bytes);

// How many scans (start-of-scan markers) a JPEG holds. A progressive JPEG refines its picture over
// a handful of scans, and each scan costs a pass over every pixel, however few bytes it takes.
std::size_t jpegScanCount(std::string_view bytes);

}  // namespace kutyapik
