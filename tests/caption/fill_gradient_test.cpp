#include <gtest/gtest.h>

#include <vector>

#include "fill_gradient.h"

namespace kutyapik::caption {
namespace {

struct RampCase {
    const char* name;
    ColourRef start;
    ColourRef end;
    std::vector<ColourRef> expected;  // worked out by hand from the ramp's rule
};

class FillGradientTest : public ::testing::TestWithParam<RampCase> {};

// Guards the rounding (halves to the even neighbour, not up), the first entry being one step
// from the start, the clamp of the entry past the end, and the 0x00BBGGRR byte order.
TEST_P(FillGradientTest, fillsTheRampStepByStepFromTheStartColour) {
    const RampCase& ramp = GetParam();
    std::vector<ColourRef> colours(ramp.expected.size(), 0xDEADBEEF);
    FillGradient(colours, ramp.start, ramp.end);
    EXPECT_EQ(colours, ramp.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ramps, FillGradientTest,
    ::testing::Values(
        // Red steps by 0.5: 0.5, 1, 1.5, 2, 2.5 round to 0, 1, 2, 2, 2.
        RampCase{"halvesGoToTheEvenNeighbour", kBlack, 0x000002, {0, 1, 2, 2, 2}},
        // Blue steps by 63.5: 63.5, 127, 190.5, 254, then 317.5 held at 255.
        RampCase{"theEntryPastTheEndStopsAt255",
                 kBlack,
                 0xFE0000,
                 {0x400000, 0x7F0000, 0xBE0000, 0xFE0000, 0xFF0000}},
        // Red by 0.5, green by 63.5, blue by 0.25: each byte keeps its own place.
        RampCase{"eachComponentRampsInItsOwnByte",
                 kBlack,
                 0x01FE02,
                 {0x004000, 0x007F01, 0x01BE02, 0x01FE02, 0x01FF02}},
        // A falling ramp: 191.25, 127.5, 63.75, 0, then -63.75 held at 0 instead of wrapping.
        RampCase{"aFallingRampStopsAtZero", 0x0000FF, kBlack, {191, 128, 64, 0, 0}},
        RampCase{"aSingleEntryGetsTheStartColour", 0x123456, 0xFFFFFF, {0x123456}}),
    [](const ::testing::TestParamInfo<RampCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// The game window's ramp: 113 entries towards a desktop blue.
TEST(FillGradientGameRamp, reachesTheEndColourOneEntryBeforeTheLast) {
    const ColourRef end = toColourRef(QColor(48, 140, 198));
    std::vector<ColourRef> colours(113);
    FillGradient(colours, kBlack, end);
    EXPECT_EQ(colours[111], end);
    EXPECT_EQ(colours.front(), toColourRef(QColor(0, 1, 2)));  // 48/112, 140/112, 198/112
    for (std::size_t i = 1; i < colours.size(); ++i) {
        const QColor before = fromColourRef(colours[i - 1]);
        const QColor now = fromColourRef(colours[i]);
        EXPECT_LE(before.red(), now.red()) << i;
        EXPECT_LE(before.green(), now.green()) << i;
        EXPECT_LE(before.blue(), now.blue()) << i;
    }
}

TEST(FillGradientGameRamp, anEmptyRampIsLeftAlone) {
    std::vector<ColourRef> colours;
    FillGradient(colours, kBlack, 0xFFFFFF);
    EXPECT_TRUE(colours.empty());
}

}  // namespace
}  // namespace kutyapik::caption
