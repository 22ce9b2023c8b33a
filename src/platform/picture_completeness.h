#pragma once

// Qt's image readers show as much of a cut-off GIF or JPEG as they got and call it a success; the
// plane would then fly with its back half missing. These checks walk the file's structure to tell
// a whole picture from one cut short, before it is decoded.

#include <string_view>

namespace kutyapik {

// A GIF whose first image (the one shown) is complete: header, colour tables, the extensions before
// it and every block of its pixel data up to the block terminator. False for a file cut short
// anywhere before that point, and for anything that is not a GIF.
bool gifHasWholeFirstImage(std::string_view bytes);

// A JPEG whose last scan of pixel data is followed by the end-of-image marker. The marker cannot
// occur inside the pixel data, so a file cut short within or before it has none after the scan.
bool jpegHasEndAfterLastScan(std::string_view bytes);

}  // namespace kutyapik
