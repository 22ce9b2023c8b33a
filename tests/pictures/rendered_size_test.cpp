// A drawing rendered for a scaled screen is the whole drawing at that scale: full screen on a
// screen smaller than the window (800 x 600, 320 x 240) renders below a pixel ratio of 1, which
// Qt's painter leaves unapplied, and showed only the top-left part of every picture.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>

#include "image_difference.h"
#include "picture_catalog.h"

namespace kutyapik {
namespace {

using testing::meanDifference;

TEST(RenderedSize, aDrawingRenderedAtAnyRatioIsTheWholeDrawing) {
    struct Case {
        const char* asset;
        int widthPx;
        int heightPx;
    };
    for (const Case& c : {Case{"seascape", 789, 541}, Case{"crocodile", 160, 60},
                          Case{"ghost/7", 50, 50}, Case{"character/5", 50, 50}}) {
        // Shrunk smoothly from four times the size, the drawing as it should look at any ratio.
        const QImage large = PictureCatalog::render(c.asset, c.widthPx, c.heightPx, 4, 0)
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(large.isNull()) << c.asset;
        for (const qreal ratio : {0.5, 0.84, 1.0, 1.5, 2.0}) {
            const QImage rendered = PictureCatalog::render(c.asset, c.widthPx, c.heightPx, ratio, 0)
                                        .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(rendered.width(), static_cast<int>(std::ceil(c.widthPx * ratio))) << c.asset;
            const QImage expected =
                large.scaled(rendered.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Smoothing, edges and the numbers' hinting differ by up to about 6 levels; a drawing
            // cut to its top-left part differs by 25 to 90.
            EXPECT_LT(meanDifference(rendered, expected), 10) << c.asset << " at " << ratio;
        }
    }
}

}  // namespace
}  // namespace kutyapik
