/*
 * Turns the bytes of a GIF or JPEG into a premultiplied ARGB picture, or into words for why there
 * is none. decodePicture wraps the bytes in a device that asks before a read whether to give up.
 * decodeFrom hands that device to Qt's reader, but runs the structure checks on the bytes
 * themselves, and lets the pixels be decoded only once format, size and completeness have passed.
 * decodePicture then overrules whatever came back if the device stopped on the way.
 */
#include "picture_decoder.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <memory>
#include <utility>

#include "picture_completeness.h"
#include "picture_data.h"

namespace kutyapik {

namespace {

using Clock = std::chrono::steady_clock;

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Bytes in memory as a device that fails every read once `dry` says so. Unbuffered, so the
// reader gets only what it asks for, and no QBuffer, which Qt's JPEG reader would take whole.
class DrainableBytes final : public QIODevice {
public:
    DrainableBytes(std::string_view bytes, std::function<bool()> dry)
        : bytes_(bytes), dry_(std::move(dry)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool ranDry() const { return ranDry_; }
    qint64 size() const override { return static_cast<qint64>(bytes_.size()); }

protected:
    qint64 readData(char* data, qint64 most) override {
        // Once dry, the device stays dry and dry_ is not asked again, so a reader that tries again
        // after a failed read cannot resume. The answer is -1, an error, where 0 would only mean
        // that no bytes are left.
        if (ranDry_ || dry_()) {
            ranDry_ = true;
            return -1;
        }
        const qint64 at = pos();
        // Cut to what is left: with 1000 bytes, a position of 900 and 4096 asked for, 100 are
        // copied. At the end the count is 0.
        const qint64 count = std::clamp<qint64>(size() - at, 0, most);
        std::copy_n(bytes_.data() + at, count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::string_view bytes_;
    std::function<bool()> dry_;
    bool ranDry_ = false;
};

}  // namespace

namespace {

// The decode itself, reading through `device`; what it says once the device ran dry is moot.
std::variant<Picture, std::string> decodeFrom(DrainableBytes& device, std::string_view bytes,
                                              const PictureBounds& bounds) {
    const auto tooLarge = [&bounds](int width, int height) {
        return width > bounds.largestSidePx || height > bounds.largestSidePx;
    };
    const std::string allowed = sizeText(bounds.largestSidePx, bounds.largestSidePx);

    QImageReader reader(&device);
    const QByteArray format = reader.format();
    // The format comes from the content, not from a file name. A device that is dry this early
    // also ends up here, with an empty format, and decodePicture replaces the answer.
    if (format != "gif" && format != "jpeg" && format != "jpg") {
        return "is not a GIF or JPEG picture";
    }
    // The header's size, before a single pixel is allocated.
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        return "does not say how large its picture is";
    }
    if (tooLarge(declared.width(), declared.height())) {
        return "declares a picture of " + sizeText(declared.width(), declared.height()) +
               " pixels, more than the " + allowed + " allowed";
    }
    if (format == "gif") {
        // A GIF whose screen is 100 x 48 passes the check above even if its first image declares
        // 20000 x 20000, so that image is measured too. When no extent is found, the completeness
        // check below fails for the same file and gives the reason.
        const std::optional<GifImageExtent> first = gifFirstImageExtent(bytes);
        if (first && tooLarge(first->width, first->height)) {
            return "declares a first image of " + sizeText(first->width, first->height) +
                   " pixels, more than the " + allowed + " allowed";
        }
        if (!gifHasWholeFirstImage(bytes)) {
            return "is cut short before the end of its picture";
        }
    } else {
        if (!jpegHasEndAfterLastScan(bytes)) {
            return "is cut short before the end of its picture";
        }
        if (const std::size_t scans = jpegScanCount(bytes); scans > bounds.mostJpegScans) {
            return "holds " + std::to_string(scans) + " scans, more than the " +
                   std::to_string(bounds.mostJpegScans) + " allowed";
        }
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return "is damaged (" + reader.errorString().toStdString() + ")";
    }
    // The earlier checks rest on declared sizes; this one measures the image that was really
    // decoded.
    if (tooLarge(image.width(), image.height())) {
        return "holds a picture of " + sizeText(image.width(), image.height()) +
               " pixels, more than the " + allowed + " allowed";
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Both sizes are read before the image is moved into PictureData, which leaves it empty.
    const int width = image.width();
    const int height = image.height();
    auto pixels = std::make_shared<const PictureData>(std::move(image));
    return Picture{std::string(), std::move(pixels), width, height};
}

}  // namespace

std::variant<Picture, std::string> decodePicture(std::string_view bytes,
                                                 const PictureBounds& bounds,
                                                 const std::function<bool()>& stop) {
    const Clock::time_point deadline = Clock::now() + bounds.longestDecode;
    bool late = false;
    DrainableBytes device(bytes, [&] {
        // The clock is looked at only when the reader asks for bytes, so a decode that needs no
        // more of them may finish past the deadline and still count. Once late is set, stop is no
        // longer asked.
        late = late || Clock::now() > deadline;
        return late || (stop && stop());
    });
    std::variant<Picture, std::string> decoded = decodeFrom(device, bytes, bounds);
    if (late) {
        return "did not decode within " + std::to_string(bounds.longestDecode.count()) +
               " ms and was given up";
    }
    // Dry but not late means that stop said true. This holds even if the reader made a picture
    // from the bytes it had, as that picture may be partial.
    if (device.ranDry()) {
        return "was not decoded: the program is ending";
    }
    return decoded;
}

}  // namespace kutyapik
