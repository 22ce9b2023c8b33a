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

bool gifHasWholeFirstImage(std::string_view bytes) {
    if (!bytes.starts_with("GIF87a") && !bytes.starts_with("GIF89a")) {
        return false;
    }
    GifWalk walk(bytes);
    // Signature and version, then width, height, flags, background colour and aspect ratio.
    const std::optional<unsigned char> screenFlags = walk.peek(10);
    if (!screenFlags || !walk.skip(13) || !walk.skipColourTable(*screenFlags)) {
        return false;
    }
    while (true) {
        const std::optional<unsigned char> block = walk.next();
        if (block == kGifExtension) {
            if (!walk.skip(1) || !walk.skipSubBlocks()) {  // its label, then its data
                return false;
            }
        } else if (block == kGifImage) {
            // Left, top, width and height, then the flags; after the colour table, the smallest
            // code size of the compressed pixels and the pixels themselves.
            const std::optional<unsigned char> imageFlags = walk.peek(8);
            return imageFlags && walk.skip(9) && walk.skipColourTable(*imageFlags) &&
                   walk.skip(1) && walk.skipSubBlocks();
        } else {
            return false;  // the trailer, junk, or the end of the file before any image
        }
    }
}

bool jpegHasEndAfterLastScan(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) {
        return false;
    }
    const std::size_t lastScan = bytes.rfind("\xff\xda");
    return lastScan != std::string_view::npos &&
           bytes.find("\xff\xd9", lastScan) != std::string_view::npos;
}

}  // namespace kutyapik
