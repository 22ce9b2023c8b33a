/*
 * Checks the conversion between QColor and ColourRef in both directions, then the two title bar
 * colours that captionColours picks from a palette's highlight groups.
 */
#include <gtest/gtest.h>

#include "caption_colours.h"

namespace kutyapik::caption {
namespace {

TEST(CaptionColours, colourValuesKeepRedInTheLowByte) {
    EXPECT_EQ(toColourRef(QColor(0x11, 0x22, 0x33)), 0x332211u);
    // QColor equality includes alpha, so the result must be fully opaque as well.
    EXPECT_EQ(fromColourRef(0x332211), QColor(0x11, 0x22, 0x33));
}

struct PaletteCase {
    const char* name;
    QColor inactiveHighlight;
    QColor expectedInactiveCaption;
};

class CaptionColoursFromPalette : public ::testing::TestWithParam<PaletteCase> {};

// An inactive title bar must look different from an active one even where the desktop gives
// both the same highlight.
TEST_P(CaptionColoursFromPalette, theInactiveTitleBarDiffersFromTheActiveOne) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, GetParam().inactiveHighlight);
    // Unlike the active highlight and both inactive ones, so a caption of 128, 128, 128 can only
    // come from the disabled group.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(128, 128, 128));

    const CaptionColours colours = captionColours(palette);
    EXPECT_EQ(colours.active, QColor(10, 36, 106));
    EXPECT_EQ(colours.inactive, GetParam().expectedInactiveCaption);
}

// The second case must repeat the active highlight set in the test body, 10, 36, 106; only that
// match makes 128, 128, 128 the expected colour.
INSTANTIATE_TEST_SUITE_P(Palettes, CaptionColoursFromPalette,
                         ::testing::Values(PaletteCase{"theDesktopsOwnInactiveHighlight",
                                                       QColor(90, 120, 160), QColor(90, 120, 160)},
                                           PaletteCase{"theDisabledHighlightWhereBothAreAlike",
                                                       QColor(10, 36, 106), QColor(128, 128, 128)}),
                         [](const ::testing::TestParamInfo<PaletteCase>& caseInfo) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores here.
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace kutyapik::caption
