// Every built-in picture the windows, the icon and the pointers name is drawn: a misspelt name
// would otherwise give an invisible sprite and no error.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "about_scene.h"
#include "game_scene.h"
#include "lifebuoy_icon.h"
#include "picture_catalog.h"
#include "pointers.h"
#include "timer_queue.h"

namespace kutyapik {
namespace {

// Each built-in picture of both windows as designed, of the icon and of the pointers, once.
std::vector<Picture> builtInPictures() {
    std::vector<Picture> found;
    const auto add = [&found](const Picture& picture) {
        // Name and size together make the key: a drawing used at 50 x 50 and again at 32 x 32 is
        // kept twice and checked at both sizes, while a repeat at the same size is dropped.
        const bool seen = std::any_of(found.begin(), found.end(), [&](const Picture& known) {
            return known.asset == picture.asset && known.widthPx == picture.widthPx &&
                   known.heightPx == picture.heightPx;
        });
        // A picture with an empty asset name has no drawing to look up, so it is left out instead
        // of failing the test.
        if (!picture.asset.empty() && !seen) {
            found.push_back(picture);
        }
    };
    const auto addSprites = [&add](const DrawingOrder& order) {
        for (const SceneObject* object : order.backToFront()) {
            // The kind check is what makes the static_cast below valid; objects of other kinds are
            // passed over.
            if (object->kind == SceneObject::Kind::Sprite) {
                add(static_cast<const Sprite&>(*object).picture);
            }
        }
    };

    TimerQueue clock;
    const GameScene game(clock);
    add(game.background);
    add(game.Picture1.picture);
    addSprites(game.windowOrder);
    addSprites(game.Picture1.order);
    const AboutScene about;
    add(about.background);
    for (const IconDrawing& drawing : kLifebuoyDrawings) {
        add(Picture::builtIn(drawing.asset, drawing.sizePx, drawing.sizePx));
    }
    for (const PointerDrawing& pointer : {kLifebuoyPointer, kEnvelopePointer}) {
        add(Picture::builtIn(pointer.asset, kPointerSizePx, kPointerSizePx));
    }
    return found;
}

// Stops at the first pixel that is not fully clear, however faint; an image without pixels gives
// false.
bool hasAVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

class BuiltInPictures : public ::testing::TestWithParam<qreal> {};

TEST_P(BuiltInPictures, everyNameTheWindowsAndTheIconUseIsDrawnAtItsSize) {
    const qreal ratio = GetParam();
    const std::vector<Picture> pictures = builtInPictures();
    // Without a lower bound, an empty or shortened list would let the loop below pass having
    // checked little or nothing.
    ASSERT_GT(pictures.size(), 50u) << "the ghosts and characters alone are 42";
    PictureCatalog catalog;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE("\"" + picture.asset + "\" of " + std::to_string(picture.widthPx) + " x " +
                     std::to_string(picture.heightPx));
        const QPixmap pixmap = catalog.pixmap(picture, ratio);
        // A missing drawing ends the test for this ratio, because the size and pixel checks need a
        // pixmap; those only record a failure and go on.
        ASSERT_FALSE(pixmap.isNull()) << "no drawing has this name";
        // The size is in device pixels: 50 wide at ratio 2 must give 100.
        EXPECT_EQ(pixmap.width(), qCeil(picture.widthPx * ratio));
        EXPECT_EQ(pixmap.height(), qCeil(picture.heightPx * ratio));
        EXPECT_TRUE(hasAVisiblePixel(pixmap.toImage())) << "the drawing leaves every pixel clear";
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, BuiltInPictures, ::testing::Values(1.0, 2.0),
                         [](const auto& caseInfo) {
                             // Test names allow only letters, digits and underscores, so the ratio
                             // is spelt out instead of printed as 1.0 or 2.0.
                             return caseInfo.param == 1.0 ? "one" : "two";
                         });

}  // namespace
}  // namespace kutyapik
