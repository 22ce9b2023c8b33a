/*
 * Renders the game window to images to check what the field shows, then checks which region a
 * scene change marks for repainting. The first test grabs the field as loaded and again with its
 * objects hidden, so differing pixels come from those objects. The second asks a ChangeTracker
 * directly and compares no pixels. Both need Form_Load before the view is made and synced.
 */
#include "game_view.h"

#include <gtest/gtest.h>

#include <QImage>

#include "recording_services.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

// A picture of the field's client area as the view draws it.
QImage fieldImage(GameView& view, const GameScene& scene) {
    const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = scene.Picture1.borderPx;
    // The copy starts inside the border, so the pixelRect of an object in the field indexes the
    // image directly.
    return whole.copy(toPixels(scene.Picture1.left) + border, toPixels(scene.Picture1.top) + border,
                      789, 501);
}

// The area is clipped to `a` alone, so `b` must be at least as large.
int pixelsThatDiffer(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    const QRect inside = area & a.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

class GameViewRender : public ::testing::Test, protected GameFixture {
protected:
    PictureCatalog pictures;
};

// Guards against a scene that draws nothing, draws the wrong row of ghosts, or shows a character
// before any game has started.
TEST_F(GameViewRender, afterTheLoadStepShowsTheFirstGhostRowAndTheVerseButNoCharacter) {
    window.Form_Load();
    GameView view(window, pictures);
    view.sync();
    const QImage loaded = fieldImage(view, window);

    // The same field with nothing on it but its own picture.
    std::vector<std::pair<SceneObject*, bool>> shown;
    // Each object's own visibility is kept, because some are already hidden after the load step
    // and must stay so.
    for (SceneObject* object : window.Picture1.order.backToFront()) {
        shown.emplace_back(object, object->visible);
        object->visible = false;
    }
    view.sync();
    const QImage empty = fieldImage(view, window);
    for (auto& [object, visible] : shown) {
        object->visible = visible;
    }

    for (int n = 0; n < kGhostCount; ++n) {
        const QRect ghost = pixelRect(window.Image4(n));
        const int changed = pixelsThatDiffer(loaded, empty, ghost);
        if (n <= 9) {
            // Ghosts have see-through pixels, so a third of the box is enough: over 833 of 2500
            // for 50 by 50.
            EXPECT_GT(changed, ghost.width() * ghost.height() / 3) << "ghost " << n << " missing";
        }
    }
    const QRect parking(toPixels(720), 0, 50, 50);
    EXPECT_EQ(pixelsThatDiffer(loaded, empty, parking), 0) << "a character shows before the game";

    const QRect verse = pixelRect(window.Label10);
    EXPECT_GT(verse.height(), 6 * 15) << "the verse label did not grow to its six lines";
    int bluePixels = 0;
    for (int y = verse.top(); y <= verse.bottom(); ++y) {
        for (int x = verse.left(); x <= verse.right(); ++x) {
            const QColor c = loaded.pixelColor(x, y);
            bluePixels += c.blue() > 200 && c.red() < 60 && c.green() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(bluePixels, 500) << "the verse is not drawn in blue";
}

TEST_F(GameViewRender, repaintsOnlyWhereTheSceneChanged) {
    window.Form_Load();
    GameView view(window, pictures);
    view.sync();
    ChangeTracker tracker;
    // This first look is the baseline; without it the next call would report every visible object.
    tracker.takeChanges(window.Picture1.order);

    window.Image5(3).visible = true;
    window.Image5(3).left = 1500;
    window.Image5(3).top = 1500;
    const QRegion changed = tracker.takeChanges(window.Picture1.order);

    // 1500 twips are 100 pixels, and the region reaches one pixel past the 50-pixel picture. The
    // sprite was hidden before, so its old place adds nothing.
    EXPECT_EQ(changed.boundingRect(), QRect(100, 100, 51, 51));
    EXPECT_TRUE(tracker.takeChanges(window.Picture1.order).isEmpty());
}

}  // namespace
}  // namespace kutyapik
