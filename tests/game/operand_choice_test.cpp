/*
 * Checks how clicks on the two operand labels step their numbers, and that a changed subtrahend
 * leaves a running addition alone until subtraction is started. Both operands stand at 1 after
 * Form_Load, which the expected sequences rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_services.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

class OperandChoice : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override { window.Form_Load(); }
};

TEST_F(OperandChoice, eachClickRaisesTheOperandAndWrapsToZeroAfterItsTop) {
    struct Case {
        void (GameWindow::*click)();
        // References, so each check after a click reads the window's present caption and number.
        const Label& label;
        const Integer& operand;
        int clicks;
        std::vector<std::string> shown;
    };
    // One full cycle each, ending back at 1: ten clicks cover 0 to 9, twenty-one cover 0 to 20.
    const Case cases[] = {
        {&GameWindow::Label3_Click,
         window.Label3,
         window.addend,
         10,
         {"2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}},
        {&GameWindow::Label13_Click,
         window.Label13,
         window.subtrahend,
         21,
         {"2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
          "13", "14", "15", "16", "17", "18", "19", "20", "0",  "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        for (int click = 0; click < c.clicks; ++click) {
            (window.*c.click)();
            shown.push_back(c.label.caption);
            EXPECT_EQ(c.label.caption, std::to_string(c.operand));
        }
        EXPECT_EQ(shown, c.shown) << c.label.name;
    }
}

TEST_F(OperandChoice, aSubtrahendClickDuringAdditionOnlyChangesTheLabelAndTheNextSubtractionDraw) {
    window.Command1_Click();
    const int falling = window.pieceIndex;
    for (int click = 0; click < 19; ++click) {
        window.Label13_Click();
    }

    EXPECT_EQ(window.Label13.caption, "20");
    EXPECT_EQ(window.pieceIndex, falling);
    EXPECT_EQ(window.Label3.caption, "1");
    window.Command2_Click();
    // The subtraction draw runs from the subtrahend to 20, so a subtrahend of 20 leaves one
    // possible character and no random value needs queuing.
    EXPECT_EQ(window.pieceIndex, 20);
}

}  // namespace
}  // namespace kutyapik
