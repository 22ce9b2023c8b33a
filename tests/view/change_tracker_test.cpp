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

}  // namespace
}  // namespace kutyapik
