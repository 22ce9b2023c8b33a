#pragma once

// GIFs that keep an image reader busy: the compressed pixels of the first image expand to far more
// pixels than the image holds, and readers expand every one of them.

#include <cstdint>
#include <string>

namespace kutyapik::testing {

// LZW codes of 2-bit pixels whose strings grow by a pixel a code up to the full table, then
// repeat the longest one: about 4000 pixels for every 12 bits.
inline std::string lzwBomb(std::size_t repeats) {
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    int width = 3;
    const auto put = [&](std::uint32_t code) {
        bits |= code << count;
        count += width;
        while (count >= 8) {
            out.push_back(static_cast<char>(bits & 0xffu));
            bits >>= 8;
            count -= 8;
        }
    };
    put(4);  // clear
    put(0);
    for (std::uint32_t code = 6; code < 4096; ++code) {
        put(code);
        if (code + 1 == (1u << width) && width < 12) {
            ++width;
        }
    }
    for (std::size_t i = 0; i < repeats; ++i) {
        put(4095);
    }
    if (count > 0) {
        out.push_back(static_cast<char>(bits & 0xffu));
    }
    std::string blocks;
    for (std::size_t at = 0; at < out.size(); at += 255) {
        const std::string chunk = out.substr(at, 255);
        blocks += static_cast<char>(chunk.size());
        blocks += chunk;
    }
    return blocks + '\0';
}

// A GIF whose screen is `screen` pixels square and whose first image declares `image` pixels
// square, holding `repeats` codes of ever-expanding pixels.
inline std::string gifBomb(std::uint16_t screen, std::uint16_t image, std::size_t repeats) {
    const auto le16 = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    };
    std::string gif = "GIF89a" + le16(screen) + le16(screen) + std::string("\x80\0\0", 3) +
                      std::string("\0\0\0\xff\xff\xff", 6);
    gif += "," + le16(0) + le16(0) + le16(image) + le16(image) + std::string("\0\x02", 2);
    return gif + lzwBomb(repeats) + ";";
}

}  // namespace kutyapik::testing
