#include "picture_completeness.h"

#include <cstddef>
#include <optional>

namespace kutyapik {

namespace {

constexpr unsigned char kGifExtension = 0x21;
constexpr unsigned char kGifImage = 0x2c;
constexpr unsigned char kColourTableFlag = 0x80;

// Reads a GIF front to back; every read checks that the bytes are there.
class GifWalk {
public:
    explicit GifWalk(std::string_view bytes) : bytes_(bytes) {}

    // The byte `ahead` bytes on from here, without stepping.
    std::optional<unsigned char> peek(std::size_t ahead) const {
        if (at_ + ahead >= bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(bytes_[at_ + ahead]);
    }

    std::optional<unsigned char> next() {
        const std::optional<unsigned char> byte = peek(0);
        ++at_;
        return byte;
    }

    // Steps over `count` bytes; false when the file ends before them.
    bool skip(std::size_t count) {
        at_ += count;
        return at_ <= bytes_.size();
    }

    // Steps over a colour table announced by `flags` (the packed byte of a screen or image
    // descriptor).
    bool skipColourTable(unsigned char flags) {
        if ((flags & kColourTableFlag) == 0) {
            return true;
        }
        return skip(3u * (1u << ((flags & 0x07u) + 1u)));
    }

    // Steps over a chain of data sub-blocks up to and including its empty terminator.
    bool skipSubBlocks() {
        while (true) {
            const std::optional<unsigned char> length = next();
            if (!length) {
                return false;
            }
            if (*length == 0) {
                return true;
            }
            if (!skip(*length)) {
                return false;
            }
        }
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

namespace {

int littleEndian16(unsigned char low, unsigned char high) {
    return low | (high << 8);
}

// Steps from the start of a GIF to its first image descriptor, over the header, the global colour
// table and the extensions before it. False for anything else on the way.
bool walkToFirstImage(GifWalk& walk, std::string_view bytes) {
    if (!bytes.starts_with("GIF87a") && !bytes.starts_with("GIF89a")) {
        return false;
    }
    // Signature and version, then width, height, flags, background colour and aspect ratio.
    const std::optional<unsigned char> screenFlags = walk.peek(10);
    if (!screenFlags || !walk.skip(13) || !walk.skipColourTable(*screenFlags)) {
        return false;
    }
    while (true) {
        const std::optional<unsigned char> block = walk.peek(0);
        if (block == kGifImage) {
            return true;
        }
        if (block != kGifExtension) {
            return false;  // the trailer, junk, or the end of the file before any image
        }
        if (!walk.skip(2) || !walk.skipSubBlocks()) {  // the introducer and label, then the data
            return false;
        }
    }
}

}  // namespace

bool gifHasWholeFirstImage(std::string_view bytes) {
    GifWalk walk(bytes);
    if (!walkToFirstImage(walk, bytes)) {
        return false;
    }
    // The separator, left, top, width and height, then the flags; after the colour table, the
    // smallest code size of the compressed pixels and the pixels themselves.
    const std::optional<unsigned char> imageFlags = walk.peek(9);
    return imageFlags && walk.skip(10) && walk.skipColourTable(*imageFlags) && walk.skip(1) &&
           walk.skipSubBlocks();
}

std::optional<GifImageExtent> gifFirstImageExtent(std::string_view bytes) {
    GifWalk walk(bytes);
    if (!walkToFirstImage(walk, bytes) || !walk.peek(9)) {
        return std::nullopt;
    }
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto at = [&walk](std::size_t ahead) { return *walk.peek(ahead); };
    return GifImageExtent{littleEndian16(byte(6), byte(7)), littleEndian16(byte(8), byte(9)),
                          littleEndian16(at(1), at(2)),     littleEndian16(at(3), at(4)),
                          littleEndian16(at(5), at(6)),     littleEndian16(at(7), at(8))};
}

bool jpegHasEndAfterLastScan(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) {
        return false;
    }
    const std::size_t lastScan = bytes.rfind("\xff\xda");
    return lastScan != std::string_view::npos &&
           bytes.find("\xff\xd9", lastScan) != std::string_view::npos;
}

std::size_t jpegScanCount(std::string_view bytes) {
    // Pixel data never holds the marker: a 0xff byte in it is always followed by 0x00 or a
    // restart marker.
    std::size_t scans = 0;
    for (std::size_t at = bytes.find("\xff\xda"); at != std::string_view::npos;
         at = bytes.find("\xff\xda", at + 2)) {
        ++scans;
    }
    return scans;
}

}  // namespace kutyapik
