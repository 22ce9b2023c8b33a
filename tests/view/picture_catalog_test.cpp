#include "picture_catalog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "game_scene.h"
#include "game_view.h"
#include "lifebuoy_icon.h"
#include "pointers.h"
#include "scene_painter.h"
#include "timer_queue.h"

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

// The waves are read where they lie in the seascape's pixels: the window holds their rows once.
TEST(PictureCatalog, theWavesHoldNoRowsOfTheirOwn) {
    PictureCatalog pictures;
    const QImage sea = pictures.pixmap(Picture::builtIn("seascape", 789, 541), 1).toImage();
    const QImage waves = pictures.pixmap(Picture::builtIn("waves", 789, 92), 1).toImage();
    EXPECT_EQ(waves.constBits(), sea.constScanLine(449));
}

// A drawing with no see-through pixel is kept without alpha, so the window neither looks for one
// in it nor blends it; one with any see-through pixel keeps its alpha.
TEST(PictureCatalog, onlyADrawingWithNothingSeeThroughIsKeptOpaque) {
    const struct {
        const char* asset;
        int widthPx;
        int heightPx;
        bool opaque;
    } drawings[] = {{"seascape", 789, 541, true},
                    {"sky", 1024, 768, true},
                    {"ghost/7", 50, 50, false},
                    {"jaws-small-mirrored", 50, 32, false}};
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.asset);
        const QImage image =
            PictureCatalog::render(drawing.asset, drawing.widthPx, drawing.heightPx, 1);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.hasAlphaChannel(), !drawing.opaque);
    }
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

// Pictures prepared on the catalogue's own thread are the very pictures it would render when asked:
// at the density asked for, the sky as its strip, a picture asked for by a later call (while the
// thread still runs or once it is over), behind or ahead of those waiting, or twice, and a picture
// never prepared still drawn.
TEST_P(PictureCatalogAtScale, aPreparedPictureIsTheOneRenderedWhenAsked) {
    const int scale = GetParam();
    const Picture ghost = Picture::builtIn("ghost/7", 50, 50);
    const Picture sky = Picture::builtIn("sky", 1024, 768);
    const Picture sea = Picture::builtIn("seascape", 789, 541);
    const Picture waves = Picture::builtIn("waves", 789, 92);
    const Picture plane = Picture::builtIn("plane", 100, 48);
    const Picture croc = Picture::builtIn("crocodile", 160, 76);
    PictureCatalog asked;
    PictureCatalog prepared;
    prepared.prepare({sky, ghost}, scale);
    prepared.prepare({sea, waves, ghost}, scale);
    EXPECT_FALSE(prepared.pixmap(sea, scale).isNull());
    prepared.prepare({croc}, scale);
    // Put in front of whatever still waits: each picture once, none lost, the known ones skipped.
    prepared.prepare({plane, ghost, croc}, scale, PictureCatalog::Turn::Ahead);

    for (const Picture& picture : {ghost, sea, waves, croc, plane}) {
        SCOPED_TRACE(picture.asset);
        const QPixmap made = prepared.pixmap(picture, scale);
        EXPECT_EQ(made.devicePixelRatio(), scale);
        EXPECT_EQ(made.toImage(), asked.pixmap(picture, scale).toImage());
    }
    EXPECT_EQ(prepared.strip(sky, scale).toImage(), asked.strip(sky, scale).toImage());
}

// The pictures the window prepares as it first shows, the characters its load step may show and
// the window's pointers and icon are kept in the program as their drawings render now, pixel for
// pixel: a drawing or the renderer changed without baking again shows here, and so does a picture
// resized or added to the scene without it.
TEST(PictureCatalog, theFirstPicturesAreKeptAsTheirDrawingsRenderNow) {
    TimerQueue clock;
    GameScene scene(clock);
    std::vector<Picture> first = picturesInSight(scene);
    for (int n = 0; n < kCharacterCount; ++n) {
        first.push_back(scene.Image5(n).picture);
    }
    for (const std::vector<Picture>& more : {pointerPictures(), lifebuoyPictures()}) {
        first.insert(first.end(), more.begin(), more.end());
    }

    for (const Picture& picture : first) {
        SCOPED_TRACE(picture.asset);
        if (picture.asset == "waves") {
            continue;  // cut from the seascape's own pixmap
        }
        const QImage baked = PictureCatalog::baked(picture);
        ASSERT_FALSE(baked.isNull());
        const int keptWidth = picture.asset == "sky" ? PictureCatalog::kStripWidthPx : 0;
        EXPECT_EQ(baked, PictureCatalog::render(QString::fromStdString(picture.asset),
                                                picture.widthPx, picture.heightPx, 1, keptWidth));
    }
}

// A catalogue that goes before its preparation is over waits for it, and nothing is left behind.
TEST(PictureCatalog, aCatalogueGoneWhilePreparingEndsItsThreadCleanly) {
    std::vector<Picture> many;
    for (int n = 0; n < 21; ++n) {
        many.push_back(Picture::builtIn("ghost/" + std::to_string(n), 50, 50));
    }
    many.push_back(Picture::builtIn("seascape", 789, 541));
    PictureCatalog pictures;
    pictures.prepare(many, 2);
    EXPECT_FALSE(pictures.pixmap(many.front(), 2).isNull());
}

// Full screen on a large screen: a paint at the new scale is handed each drawing as made for the
// old one (the window's thread rendered the seascape for over a second, unanswering), the new ones
// render on the preparer's thread, each is said once made, and later paints get them. A drawing
// made at no other scale, or asked for by a caller that may wait, is made at once as before.
TEST(PictureCatalog, aPaintAtANewScaleIsHandedTheOldDrawingsWhileTheNewRender) {
    const Picture sea = Picture::builtIn("seascape", 789, 541);
    const Picture waves = Picture::builtIn("waves", 789, 92);
    const Picture ghost = Picture::builtIn("ghost/7", 50, 50);
    const Picture sky = Picture::builtIn("sky", 1024, 768);
    constexpr qreal kNewScale = 3;
    constexpr auto kStandIn = PictureCatalog::Waiting::StandInInstead;
    PictureCatalog pictures;
    for (const Picture& picture : {sea, waves, ghost}) {
        ASSERT_FALSE(pictures.pixmap(picture, 1).isNull());
    }
    ASSERT_FALSE(pictures.strip(sky, 1).isNull());
    EXPECT_EQ(pictures.pixmap(ghost, kNewScale, kStandIn).size(), QSize(50, 50) * kNewScale)
        << "nobody repaints yet: the paint waits";

    std::mutex mutex;
    std::condition_variable told;
    int drawn = 0;
    pictures.whenDrawnLater([&] {
        const std::lock_guard lock(mutex);
        ++drawn;
        told.notify_all();
    });
    for (const Picture& picture : {sea, waves}) {
        SCOPED_TRACE(picture.asset);
        const QPixmap shown = pictures.pixmap(picture, kNewScale, kStandIn);
        EXPECT_EQ(shown.size(), QSize(picture.widthPx, picture.heightPx));
    }
    EXPECT_EQ(pictures.strip(sky, kNewScale, kStandIn).height(), 768);
    const Picture ghostNeverMade = Picture::builtIn("ghost/8", 50, 50);
    EXPECT_EQ(pictures.pixmap(ghostNeverMade, kNewScale, kStandIn).size(),
              QSize(50, 50) * kNewScale);
    // Said once what was stood in for is made: the seascape (the waves are cut from it) and the
    // sky's strip, or each apart when one was made before the other was asked for.
    const auto madeAtTheNewScale = [&] {
        return pictures.pixmap(sea, kNewScale, kStandIn).height() == 541 * kNewScale &&
               pictures.pixmap(waves, kNewScale, kStandIn).height() == 92 * kNewScale &&
               pictures.strip(sky, kNewScale, kStandIn).height() == 768 * kNewScale;
    };
    for (int said = 1;; ++said) {
        {
            std::unique_lock lock(mutex);
            ASSERT_TRUE(
                told.wait_for(lock, std::chrono::seconds(60), [&] { return drawn >= said; }));
        }
        if (madeAtTheNewScale()) {
            break;
        }
        ASSERT_LT(said, 2) << "said made twice, and still not made";
    }

    PictureCatalog asked;
    for (const Picture& picture : {sea, waves, ghostNeverMade}) {
        SCOPED_TRACE(picture.asset);
        EXPECT_EQ(pictures.pixmap(picture, kNewScale, kStandIn).toImage(),
                  asked.pixmap(picture, kNewScale).toImage());
    }
    EXPECT_EQ(pictures.strip(sky, kNewScale, kStandIn).toImage(),
              asked.strip(sky, kNewScale).toImage());
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureCatalogAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace kutyapik
