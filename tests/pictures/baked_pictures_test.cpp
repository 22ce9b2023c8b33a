#include "baked_pictures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <vector>

namespace kutyapik {
namespace {

QImage filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    image.setPixelColor(0, 0, QColor(1, 2, 3, 4));  // not one flat colour: rows read in order
    return image;
}

QImage opaque(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, QColor(1, 2, 3));
    return image;
}

std::vector<BakedPicture> somePictures() {
    return {{"ghost/7", 5, 3, false, filled(5, 3, QColor(200, 10, 10, 128))},
            {"sky", 9, 7, true, filled(2, 7, QColor(20, 120, 250))},
            {"ghost/7", 5, 4, false, filled(5, 4, QColor(10, 200, 10))},
            {"seascape", 6, 2, false, opaque(6, 2, QColor(0, 90, 160))}};
}

// Each picture comes back under its own name, size and form, pixel for pixel, an opaque one still
// without alpha, and none under a name, size or form that was not packed.
TEST(BakedPictures, whatWasPackedIsReadBackUnderItsOwnKey) {
    const QByteArray packed = packBakedPictures(somePictures());
    const BakedPictures baked(packed);
    for (const BakedPicture& picture : somePictures()) {
        SCOPED_TRACE(picture.asset);
        EXPECT_EQ(baked.find(picture.asset, picture.widthPx, picture.heightPx, picture.strip),
                  picture.image);
    }
    EXPECT_TRUE(baked.find("sky", 9, 7, false).isNull());
    EXPECT_TRUE(baked.find("ghost/7", 5, 5, false).isNull());
    EXPECT_TRUE(baked.find("ghost/8", 5, 3, false).isNull());
}

// A pack cut short anywhere, or of another form, gives no pictures at all rather than pixels read
// past its end (the sanitizers see every read).
TEST(BakedPictures, aDamagedPackGivesNoPictures) {
    const QByteArray packed = packBakedPictures(somePictures());
    QByteArray otherForm = packed;
    otherForm[7] = '1';  // the form before opaque pictures were told apart
    std::vector<QByteArray> damaged{otherForm, QByteArray()};
    for (qsizetype length = 1; length < packed.size(); ++length) {
        damaged.push_back(packed.left(length));
    }
    for (const QByteArray& pack : damaged) {
        SCOPED_TRACE(pack.size());
        const BakedPictures baked(pack);
        for (const BakedPicture& picture : somePictures()) {
            EXPECT_TRUE(baked.find(picture.asset, picture.widthPx, picture.heightPx, picture.strip)
                            .isNull());
        }
    }
}

}  // namespace
}  // namespace kutyapik
