#pragma once

#include <string>

namespace kutyapik::testing {

// A GIF of one transparent pixel, byte by byte: a global colour table and a graphic control
// extension before the image; the image's data ends at byte 42, the trailer is byte 43.
inline std::string onePixelGif() {
    return std::string(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
        "!\xf9\x04\x01\x00\x00\x00\x00"
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        43);
}

}  // namespace kutyapik::testing
