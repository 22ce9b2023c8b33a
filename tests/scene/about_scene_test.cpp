/*
 * Checks the about window's texts and layout as plain data, without opening a window: its caption
 * and button text, then every label against the button, the other labels and the window's right
 * edge.
 */
#include "about_scene.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kutyapik {
namespace {

// Counts the bytes that do not have the continuation form 10xxxxxx, so the four bytes D0 9E D0 BA
// count as 2.
std::string_view::size_type codePoints(std::string_view utf8) {
    std::string_view::size_type count = 0;
    for (const char byte : utf8) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Strict comparisons let objects touch: one ending at 10 and another starting at 10 do not
// overlap.
bool overlap(const SceneObject& a, const SceneObject& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Guards against typing the Latin "Ok" or typographic quotes, and against objects laid over one
// another.
TEST(AboutWindowScene, holdsItsNameInStraightQuotesACyrillicOkAndObjectsThatDoNotOverlap) {
    const AboutScene about;

    // Eight includes both quotes.
    EXPECT_EQ(codePoints(about.caption), 8u);
    EXPECT_EQ(about.caption.front(), '"');
    EXPECT_EQ(about.caption.back(), '"');
    EXPECT_EQ(about.Command1.caption, "\xD0\x9E\xD0\xBA");  // U+041E U+043A

    const auto& labels = about.order.backToFront();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_FALSE(about.Command1.top < labels[i]->top + labels[i]->height &&
                     labels[i]->top < about.Command1.top + about.Command1.height &&
                     about.Command1.left < labels[i]->left + labels[i]->width &&
                     labels[i]->left < about.Command1.left + about.Command1.width)
            << labels[i]->name << " overlaps Ок";
        // Starting at i + 1 compares each pair once and no label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(overlap(*labels[i], *labels[j]))
                << labels[i]->name << " " << labels[j]->name;
        }
        EXPECT_LE(labels[i]->left + labels[i]->width, about.clientWidth) << labels[i]->name;
    }
}

}  // namespace
}  // namespace kutyapik
