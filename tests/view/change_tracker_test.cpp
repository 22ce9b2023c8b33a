#include "change_tracker.h"

#include <gtest/gtest.h>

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
        tracker.takeChanges(order);
    }
    Label label{"Label7"};
    DrawingOrder order;
    ChangeTracker tracker;
};

// The tracker measures a label's text only when something it depends on changed; a stale size
// would leave digits of a grown counter unpainted.
TEST_F(GrowingLabel, takesTheSizeOfANewCaptionAndRepaintsWhereItGrew) {
    const float oneDigit = label.width;
    label.caption = "100";
    const QRegion changed = tracker.takeChanges(order);

    EXPECT_GT(label.width, 2 * oneDigit);
    EXPECT_TRUE(changed.contains(pixelRect(label)));
    EXPECT_TRUE(tracker.takeChanges(order).isEmpty()) << "an unchanged label must not repaint";
}

// A size set by hand is not the caption's: the label grows back to its caption as it would on
// the next layout, not only once its caption changes.
TEST_F(GrowingLabel, isFittedAgainAfterItsSizeWasSetByHand) {
    const float fitted = label.width;
    label.width = 15;
    tracker.takeChanges(order);
    EXPECT_EQ(label.width, fitted);
}

}  // namespace
}  // namespace kutyapik
