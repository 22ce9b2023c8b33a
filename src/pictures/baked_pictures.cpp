#include "baked_pictures.h"

#include <QDataStream>
#include <QIODevice>
#include <QResource>
#include <cstring>

namespace kutyapik {

namespace {

constexpr QByteArrayView kMagic("KBAKED02");
constexpr qsizetype kPixelAlignment = 16;
// Far beyond any picture of the game at its own size: a bound on what a garbled index may claim.
constexpr int kLargestSidePx = 4096;

qsizetype aligned(qsizetype offset) {
    return (offset + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
}

qsizetype bytesOf(int width, int height) {
    return qsizetype{width} * 4 * height;
}

bool isOpaque(const QImage& image) {
    return image.format() == QImage::Format_RGB32;
}

}  // namespace

QByteArray packBakedPictures(const std::vector<BakedPicture>& pictures) {
    // Every field of the index has one size whatever its value, so where the pixels begin is
    // known from an index written with any first offset.
    const auto indexFrom = [&pictures](qsizetype firstOffset) {
        QByteArray index;
        QDataStream stream(&index, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_0);
        stream << quint32(pictures.size());
        qsizetype offset = firstOffset;
        for (const BakedPicture& picture : pictures) {
            stream << QByteArray::fromStdString(picture.asset) << qint32(picture.widthPx)
                   << qint32(picture.heightPx) << picture.strip << qint32(picture.image.width())
                   << qint32(picture.image.height()) << isOpaque(picture.image) << qint64(offset);
            offset = aligned(offset + bytesOf(picture.image.width(), picture.image.height()));
        }
        return index;
    };
    const qsizetype pixelsStart = aligned(kMagic.size() + indexFrom(0).size());
    QByteArray packed = kMagic.toByteArray() + indexFrom(pixelsStart);
    for (const BakedPicture& picture : pictures) {
        const QImage image = picture.image.convertedTo(QImage::Format_ARGB32_Premultiplied);
        packed.resize(aligned(packed.size()), '\0');
        for (int y = 0; y < image.height(); ++y) {
            packed.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                          qsizetype{image.width()} * 4);
        }
    }
    return packed;
}

BakedPictures::BakedPictures(QByteArrayView packed) : packed_(packed) {
    if (!packed.startsWith(kMagic)) {
        return;
    }
    const QByteArray index =
        QByteArray::fromRawData(packed.data() + kMagic.size(), packed.size() - kMagic.size());
    QDataStream stream(index);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    stream >> count;
    std::map<std::tuple<std::string, int, int, bool>, Place> places;
    for (quint32 n = 0; n < count && stream.status() == QDataStream::Ok; ++n) {
        QByteArray asset;
        qint32 widthPx = 0;
        qint32 heightPx = 0;
        bool strip = false;
        qint32 width = 0;
        qint32 height = 0;
        bool opaque = false;
        qint64 offset = 0;
        stream >> asset >> widthPx >> heightPx >> strip >> width >> height >> opaque >> offset;
        const bool fits = width > 0 && height > 0 && width <= kLargestSidePx &&
                          height <= kLargestSidePx && offset >= 0 &&
                          offset % kPixelAlignment == 0 &&
                          offset <= packed.size() - bytesOf(width, height);
        if (stream.status() != QDataStream::Ok || !fits) {
            return;  // not what this build writes: none of it is trusted
        }
        places.emplace(std::tuple(asset.toStdString(), widthPx, heightPx, strip),
                       Place{width, height, opaque, offset});
    }
    if (stream.status() == QDataStream::Ok) {
        places_ = std::move(places);
    }
}

const BakedPictures& BakedPictures::inProgram() {
    static const BakedPictures baked = [] {
        const QResource resource(QStringLiteral(":/baked/pictures"));
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
            return BakedPictures(QByteArrayView());
        }
        return BakedPictures(QByteArrayView(resource.data(), resource.size()));
    }();
    return baked;
}

QImage BakedPictures::find(const std::string& asset, int widthPx, int heightPx, bool strip) const {
    const auto found = places_.find(std::tuple(asset, widthPx, heightPx, strip));
    if (found == places_.end()) {
        return {};
    }
    const Place& place = found->second;
    const auto* pixels = reinterpret_cast<const uchar*>(packed_.data()) + place.offset;
    const qsizetype bytesPerLine = qsizetype{place.width} * 4;
    const QImage::Format format =
        place.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    // Read where they lie, in the program's own read-only pages, which the system may drop and
    // read again at will: a copy would hold them twice, once in memory of our own. Qt copies
    // them only if something paints on the image, which nothing does.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
        return QImage(pixels, place.width, place.height, bytesPerLine, format);
    }
    QImage image(place.width, place.height, format);
    for (int y = 0; y < place.height; ++y) {
        std::memcpy(image.scanLine(y), pixels + y * bytesPerLine,
                    static_cast<std::size_t>(bytesPerLine));
    }
    return image;
}

}  // namespace kutyapik
