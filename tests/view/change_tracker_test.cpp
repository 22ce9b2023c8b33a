#include "change_tracker.h"

#include <gtest/gtest.h>

#include "label_fitter.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

class GrowingLabel : public ::testing::Test {
protected:
    GrowingLabel() {
        label.left = 1500;
        label.top = 1500;
        label.font = Font{"MS Sans Serif", 18, true};
        label.autoSize = true;
        label.caption = "1";
        order.append(label);
        repaintCheck();
    }
    // The view's check after every handler: fit the growing labels, then find what changed.
    QRegion repaintCheck() {
        labels.fitGrowingLabels(order);
        return tracker.takeChanges(order);
    }
    Label label{"Label7"};
    DrawingOrder order;
    LabelFitter labels;
    ChangeTracker tracker;
};

// A label's text is measured again only when something it depends on changed; a stale size
// would leave digits of a grown counter unpainted.
TEST_F(GrowingLabel, takesTheSizeOfANewCaptionAndRepaintsWhereItGrew) {
    const float oneDigit = label.width;
    label.caption = "100";
    const QRegion changed = repaintCheck();

    EXPECT_GT(label.width, 2 * oneDigit);
    EXPECT_TRUE(changed.contains(pixelRect(label)));
    EXPECT_TRUE(repaintCheck().isEmpty()) << "an unchanged label must not repaint";
}

// A size set by hand is not the caption's: the label grows back to its caption as it would on
// the next layout, not only once its caption changes.
TEST_F(GrowingLabel, isFittedAgainAfterItsSizeWasSetByHand) {
    const float fitted = label.width;
    label.width = 15;
    repaintCheck();
    EXPECT_EQ(label.width, fitted);
}

// Sprites in a container whose drawing order changes between two checks, as the fall tick's
// bringToFront and sendToBack change it.
class ReorderedSprites : public ::testing::Test {
protected:
    ReorderedSprites() {
        place(first, 150);
        place(second, 1500);
        order.append(first);
        order.append(second);
        tracker.takeChanges(order);
    }
    static void place(Sprite& sprite, float left) {
        sprite.setPicture(Picture::builtIn("ghost/1", 50, 50));
        sprite.left = left;
        sprite.top = 150;
    }
    Sprite first{"Image4(1)"};
    Sprite second{"Image4(2)"};
    DrawingOrder order;
    ChangeTracker tracker;
};

// Each object is compared with its own last look, wherever the order now puts it: a look taken
// for another object would repaint both, or miss a move.
TEST_F(ReorderedSprites, repaintOnlyWhereAnObjectMovedInTheOrderOrOnTheField) {
    const QRect firstBefore = pixelRect(first);
    order.sendToBack(second);
    EXPECT_EQ(tracker.takeChanges(order), QRegion(pixelRect(second).adjusted(0, 0, 1, 1)));

    first.left += 10 * kTwipsPerPixel;
    order.sendToBack(second);  // already at the back: the order stays
    order.bringToFront(second);
    const QRegion changed = tracker.takeChanges(order);
    EXPECT_EQ(changed, QRegion(firstBefore.adjusted(0, 0, 1, 1)) +
                           pixelRect(first).adjusted(0, 0, 1, 1) +
                           pixelRect(second).adjusted(0, 0, 1, 1));
    EXPECT_TRUE(tracker.takeChanges(order).isEmpty());
}

TEST_F(ReorderedSprites, anObjectJoiningTheContainerIsPaintedWhereItStands) {
    Sprite third{"Image24"};
    place(third, 3000);
    order.append(third);
    EXPECT_EQ(tracker.takeChanges(order), QRegion(pixelRect(third).adjusted(0, 0, 1, 1)));
}

// A hidden object repaints nothing while it stays hidden, whatever it does; shown again, it is
// painted where it is now, and the place it was hidden at stays as it was.
TEST_F(ReorderedSprites, aHiddenObjectIsPaintedOnlyOnceItShowsAgain) {
    second.visible = false;
    EXPECT_EQ(tracker.takeChanges(order), QRegion(pixelRect(second).adjusted(0, 0, 1, 1)));

    second.left += 10 * kTwipsPerPixel;
    second.setPicture(Picture::builtIn("ghost/2", 50, 50));
    order.sendToBack(second);
    EXPECT_TRUE(tracker.takeChanges(order).isEmpty());

    second.visible = true;
    EXPECT_EQ(tracker.takeChanges(order), QRegion(pixelRect(second).adjusted(0, 0, 1, 1)));
}

// Growing labels keep their own fits when the order changes, and a label that joins is fitted.
TEST_F(GrowingLabel, keepsEachLabelsFitWhenTheOrderChanges) {
    Label other{"Label9"};
    other.font = label.font;
    other.autoSize = true;
    other.caption = "100";
    order.append(other);
    repaintCheck();
    EXPECT_GT(other.width, 2 * label.width) << "a label that joins is fitted";

    const float otherWidth = other.width;
    label.caption = "100";
    order.sendToBack(other);
    repaintCheck();
    EXPECT_EQ(label.width, otherWidth);
    EXPECT_EQ(other.width, otherWidth);
}

}  // namespace
}  // namespace kutyapik
