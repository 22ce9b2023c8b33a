#include <gtest/gtest.h>

#include "caption_layout.h"

namespace kutyapik::caption {
namespace {

// The game window: 951 client pixels plus a 3-pixel frame on each side.
constexpr int kGameWindowWidth = 957;

// Right and bottom edges as the ramp counts them: the first column or row outside.
int rightEdge(const QRect& r) {
    return r.left() + r.width();
}
int bottomEdge(const QRect& r) {
    return r.top() + r.height();
}

TEST(CaptionLayout, theGameWindowHas112BandsOf8Pixels) {
    const CaptionLayout layout = layOutCaption(kGameWindowWidth, true, CaptionMetrics{});
    EXPECT_EQ(layout.rampWidth, 901);
    EXPECT_EQ(layout.bandCount, 112);
    EXPECT_EQ(layout.bandWidth, 8);
    ASSERT_EQ(layout.bands.size(), 112u);
    for (int i = 0; i <= 110; ++i) {
        EXPECT_EQ(layout.bands[i], QRect(4 + 8 * i, 4, 8, 18)) << "band " << i;
    }
}

// Guards the last band's stretch: it must reach the ramp's end, not stop after 8 pixels.
TEST(CaptionLayout, theLastBandAbsorbsTheRestOfTheRamp) {
    const QRect last = layOutCaption(kGameWindowWidth, true, CaptionMetrics{}).bands.back();
    EXPECT_EQ(last.left(), 892);
    EXPECT_EQ(rightEdge(last), 905);
    EXPECT_EQ(last.top(), 4);
    EXPECT_EQ(bottomEdge(last), 22);  // rows 4 to 21
}

TEST(CaptionLayout, theCaptionTextStartsAfterTheIconAndStopsShortOfTheButtons) {
    const CaptionLayout layout = layOutCaption(kGameWindowWidth, true, CaptionMetrics{});
    EXPECT_EQ(layout.icon, QRect(5, 5, 16, 16));
    EXPECT_EQ(layout.text.left(), 26);
    EXPECT_EQ(rightEdge(layout.text), 903);
    EXPECT_EQ(layout.text.top(), 4);
    EXPECT_EQ(bottomEdge(layout.text), 22);
}

TEST(CaptionLayout, withoutAnIconTheTextStartsAtTheFrame) {
    const CaptionLayout layout = layOutCaption(kGameWindowWidth, false, CaptionMetrics{});
    EXPECT_TRUE(layout.icon.isEmpty());
    EXPECT_EQ(layout.text.left(), 4 + 2);
}

TEST(CaptionLayout, copiesA901By18BlockAndKeepsTheFramePainterOffIt) {
    const CaptionLayout layout = layOutCaption(kGameWindowWidth, true, CaptionMetrics{});
    EXPECT_EQ(layout.copied, QRect(4, 4, 901, 18));
    EXPECT_EQ(layout.excluded.topLeft(), QPoint(4, 4));
    EXPECT_EQ(rightEdge(layout.excluded), 903);
    EXPECT_EQ(bottomEdge(layout.excluded), 22);
}

class NarrowCaptionLayout : public ::testing::TestWithParam<int> {};

// Whatever the width, the bands lie side by side from the frame to the ramp's end; a window too
// narrow for one band gets none (rather than dividing by zero bands).
TEST_P(NarrowCaptionLayout, bandsTileTheRampOrAreLeftOut) {
    const int windowWidth = GetParam();
    const CaptionLayout layout = layOutCaption(windowWidth, true, CaptionMetrics{});
    if (layout.rampWidth < 8) {
        EXPECT_TRUE(layout.bands.empty());
        return;
    }
    ASSERT_EQ(static_cast<int>(layout.bands.size()), layout.rampWidth / 8);
    int x = 4;
    for (const QRect& band : layout.bands) {
        EXPECT_EQ(band.left(), x);
        EXPECT_GE(band.width(), 8);
        x = rightEdge(band);
    }
    EXPECT_EQ(x, 4 + layout.rampWidth);
}

// Ramp widths 901, 60 (7 bands, the last 12 wide), 63 (7 bands of 9), 64, 8 (one band), 7, 2
// and below zero.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowCaptionLayout,
                         ::testing::Values(957, 116, 119, 120, 64, 63, 58, 20, 0));

}  // namespace
}  // namespace kutyapik::caption
