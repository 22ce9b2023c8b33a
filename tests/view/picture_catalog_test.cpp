#include "picture_catalog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "scene_painter.h"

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

// The sky is kept as a narrow strip; laid across the window it must be the whole drawing, with no
// seam where two strips meet and no column short at the right.
TEST_P(PictureCatalogAtScale, theSkysStripLaidAcrossIsTheWholeSkyToThePixel) {
    const int scale = GetParam();
    PictureCatalog pictures;
    const Picture sky = Picture::builtIn("sky", 1024, 768);
    const QImage whole = pictures.pixmap(sky, scale).toImage();
    const QPixmap strip = pictures.strip(sky, scale);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(PictureCatalog::kStripWidthPx, 768) * scale);
    EXPECT_TRUE(pictures.strip(Picture::builtIn("seascape", 789, 541), scale).isNull())
        << "only a drawing alike in every column may be laid in strips";

    QImage laid(whole.size(), whole.format());
    laid.setDevicePixelRatio(scale);
    laid.fill(Qt::transparent);
    QPainter painter(&laid);
    drawStrip(painter, QRect(0, 0, 1024, 768), strip);
    painter.end();
    EXPECT_EQ(laid, whole);
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureCatalogAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace kutyapik
