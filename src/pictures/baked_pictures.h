#pragma once

// Pictures rendered by the build and kept in the program (bake_pictures.cpp), so that the window's
// first picture need not wait while its drawings render. Packed one after the other, each
// premultiplied ARGB row after row, behind an index of what each one is:
//
//   "KBAKED02", then through QDataStream: the count, and for each picture its asset, widthPx,
//   heightPx, strip, the image's width and height in pixels, whether it is opaque and where its
//   pixels begin; then the pixels, each picture's at an offset that is a multiple of 16.
//
// An opaque picture (one given as RGB without alpha) is read back as one: its bytes are the same.
//
// The pixels are native 32-bit words: a program reads only what its own build wrote.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kutyapik {

struct BakedPicture {
    std::string asset;
    int widthPx = 0;
    int heightPx = 0;
    bool strip = false;
    QImage image;  // premultiplied ARGB, or RGB without alpha where nothing is see-through
};

QByteArray packBakedPictures(const std::vector<BakedPicture>& pictures);

class BakedPictures {
public:
    // The index of `packed`, which must outlive this object: the images are read where they lie.
    // Packed data that is not whole or not of this form gives no pictures at all.
    explicit BakedPictures(QByteArrayView packed);

    // The pictures kept in this program; none in a program built without them.
    static const BakedPictures& inProgram();

    // The picture as the build rendered it, or a null image when none was kept.
    QImage find(const std::string& asset, int widthPx, int heightPx, bool strip) const;

private:
    struct Place {
        int width = 0;
        int height = 0;
        bool opaque = false;
        qsizetype offset = 0;
    };
    QByteArrayView packed_;
    std::map<std::tuple<std::string, int, int, bool>, Place> places_;
};

}  // namespace kutyapik
