#include "picture_catalog.h"

#include <gtest/gtest.h>

#include <QImage>

namespace kutyapik {
namespace {

class PictureCatalogAtScale : public ::testing::TestWithParam<int> {};

// The strip of breaking waves is drawn over the seascape at the very rows it shows there; a band
// cut a row off, or at the wrong density, would draw a seam across the sea.
TEST_P(PictureCatalogAtScale, theWavesAreTheSeascapesOwnFootToThePixel) {
    const int scale = GetParam();
    PictureCatalog pictures;
    const QImage sea = pictures.pixmap(Picture::builtIn("seascape", 789, 541), scale).toImage();
    const QPixmap waves = pictures.pixmap(Picture::builtIn("waves", 789, 92), scale);

    ASSERT_FALSE(waves.isNull());
    EXPECT_EQ(waves.devicePixelRatio(), scale);
    EXPECT_EQ(waves.size(), QSize(789, 92) * scale);
    EXPECT_EQ(waves.toImage().convertToFormat(sea.format()),
              sea.copy(0, 449 * scale, 789 * scale, 92 * scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureCatalogAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace kutyapik
