/*
 * Checks the state that loading the window and pressing the two mode buttons leave behind: running
 * timers, the drawn character, captions, stacking order and counters. Most tests load the window
 * first, since the buttons build on what loading sets up, then press a button and compare. Queued
 * random values fix the draw where a test needs a certain character. The second-copy test is the
 * exception: there loading must stop at the warning and leave the rest untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "recording_services.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

// The largest float below 1: the generator's highest possible value.
const float kAlmostOne = std::nextafter(1.0f, 0.0f);

// Returns addresses, so a comparison tells which timers run and not merely how many. The result
// follows the timers' numbers, and expected lists must be in that order too.
std::vector<const Timer*> enabledTimers(const GameWindow& w) {
    std::vector<const Timer*> enabled;
    for (const Timer* t :
         {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.Timer8,
          &w.Timer9, &w.Timer10, &w.Timer11, &w.Timer12, &w.Timer13}) {
        if (t->enabled()) {
            enabled.push_back(t);
        }
    }
    return enabled;
}

class Startup : public ::testing::Test, protected GameFixture {};

TEST_F(Startup, loadStepLeavesTheWindowReadyWithNoModeRunning) {
    window.Form_Load();
    GameWindow& w = window;

    EXPECT_EQ(titleBar.requests, std::vector<AppWindow>{AppWindow::Game});
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(w.Label7.caption, "0");
    EXPECT_EQ(w.Label9.caption, "0");
    EXPECT_EQ(w.Label3.caption, "1");
    EXPECT_EQ(w.Label13.caption, "1");
    EXPECT_EQ(w.addend, 1);
    EXPECT_EQ(w.subtrahend, 1);
    EXPECT_EQ(w.Image4(0).toolTipText, "0");
    // The built-in plane is 1500 wide, so its right edge starts at -20, just outside the field.
    EXPECT_EQ(w.Image2.left, -1520);
    EXPECT_EQ(w.planeSpeed, 0);
    EXPECT_EQ(w.planeStep, 1);
    EXPECT_EQ(w.fallStep, 5);

    // Loading already draws a character from addition's range of 0 to 9 and parks it hidden,
    // before either mode button is pressed.
    ASSERT_GE(w.pieceIndex, 0);
    ASSERT_LE(w.pieceIndex, 9);
    const Sprite& first = w.Image5(w.pieceIndex);
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(first.left, 720);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.toolTipText, std::to_string(w.pieceIndex));
    // The drawn character shows in three places that must agree: the sprite itself, the picture in
    // Image23 and the number in Label2.
    EXPECT_EQ(w.Image23.picture, first.picture);
    EXPECT_EQ(w.Label2.caption, std::to_string(w.pieceIndex));

    // Timer13, which reloads the plane's picture, runs without a mode; the timers that move things
    // wait for a button.
    EXPECT_EQ(enabledTimers(w), std::vector<const Timer*>{&w.Timer13});
    EXPECT_TRUE(w.Label10.visible);
    EXPECT_EQ(w.Label10.caption,
              "Крокодилы тут, привидения!\r\nИм Кутяпики на съедение\r\nСыплются\r\n"
              "На поверхность шарика!\r\nНе робей\r\nИ veved Ivadized!");
    EXPECT_TRUE(messageBox.shown.empty());
}

TEST_F(Startup, loadStepReordersTheFieldAsItsRequestsSay) {
    window.Form_Load();
    const auto& order = window.Picture1.order.backToFront();

    // The crocodile went to the back last, so it lies behind the parked character.
    EXPECT_EQ(order[0], &window.Image3);
    // Sending a sprite to the back puts it behind those sent earlier, so the parked character ends
    // up second from the back.
    EXPECT_EQ(order[1], &window.Image5(window.pieceIndex));
    EXPECT_EQ(order.back(), &window.Image1);
    // Position 2 leaves ghost 0 where it was: right behind the jaws.
    EXPECT_EQ(window.Picture1.order.depthOf(window.Image4(0)) + 1,
              window.Picture1.order.depthOf(window.Image7));
}

TEST_F(Startup, aSecondCopyOnlyWarnsAndEnds) {
    // Must be set before loading, because the check for another copy happens there.
    singleCopy.otherCopy = true;

    window.Form_Load();

    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(messageBox.shown[0].prompt, "Гром и молния!\nПрограмма уже на борту!");
    EXPECT_EQ(messageBox.shown[0].style, 48);
    EXPECT_EQ(messageBox.shown[0].title, "Игра \"Veved Ivadized!\"");
    EXPECT_EQ(window.msgAnswer, kAnswerOk);
    EXPECT_EQ(program.endRequests, 1);
    // Nothing after the warning ran.
    EXPECT_EQ(random.seeds, 0);
    // A completed load leaves the addend at 1 and the plane at -1520, so zeros here show that
    // neither assignment was reached.
    EXPECT_EQ(window.addend, 0);
    EXPECT_EQ(window.Image2.left, 0);
    EXPECT_FALSE(window.Label10.visible);
}

TEST_F(Startup, theDrawCoversItsWholeRangeAndHandsTheNumberOverThroughLabel2) {
    window.Form_Load();
    std::set<int> seen;
    // With even draws, the chance that 400 presses miss a given number is 0.9 to the power 400,
    // practically nil, so a missing number means the range is wrong.
    for (int press = 0; press < 400; ++press) {
        window.Command1_Click();
        ASSERT_GE(window.drawnNumber, 0);
        ASSERT_LE(window.drawnNumber, 9);
        ASSERT_EQ(window.pieceIndex, window.drawnNumber);
        ASSERT_EQ(window.Label2.caption, std::to_string(window.drawnNumber));
        seen.insert(window.pieceIndex);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(Startup, theDrawsExtremeRandomValuesGiveTheRangesEnds) {
    window.Form_Load();
    struct Case {
        float r;
        int subtrahendClicks;  // Label13 shows 1 + clicks
        bool subtraction;
        int expected;
    };
    // Addition draws from 0 to 9, subtraction from the subtrahend to 20. With subtrahend 20 the
    // range is a single number, so both extremes give 20. The value just below 1 guards the upper
    // end, where a scaling error would step one past the range.
    for (const Case& c : {Case{0.0f, 0, false, 0}, Case{kAlmostOne, 0, false, 9},
                          Case{0.0f, 0, true, 1}, Case{kAlmostOne, 0, true, 20},
                          Case{0.0f, 19, true, 20}, Case{kAlmostOne, 19, true, 20}}) {
        // The caption is written directly instead of clicking the label: the lower end of
        // subtraction's draw follows from what Label13 shows.
        window.Label13.caption = std::to_string(1 + c.subtrahendClicks);
        random.queued = {c.r};
        c.subtraction ? window.Command2_Click() : window.Command1_Click();
        EXPECT_EQ(window.pieceIndex, c.expected) << "r=" << c.r << " s=" << window.Label13.caption;
        EXPECT_EQ(window.randMax, c.subtraction ? 20 : 9);
    }
}

TEST_F(Startup, theAdditionButtonStartsItsModeAndLeavesTheFallingCharacterWhereItIs) {
    window.Form_Load();
    window.Command2_Click();
    // Subtraction's draw may be any number from 1 to 20, so the index is kept for comparison once
    // the next draw has replaced it.
    Sprite& falling = window.Image5(window.pieceIndex);
    falling.visible = true;
    falling.left = 3000;
    falling.top = 2000;
    const int fallingIndex = window.pieceIndex;
    // A falling 9 is followed by 0 and any other character by 9, for example 14 by 9. Drawing the
    // same character again would park it and spoil the checks that it stayed put.
    random.queued = {fallingIndex == 9 ? 0.0f : kAlmostOne};  // draw a different character
    const int seedsBefore = random.seeds;

    window.Command1_Click();

    EXPECT_EQ(random.seeds, seedsBefore + 1);
    // Timer7, started by the subtraction button, must be gone: two modes' plane timers may not run
    // together.
    EXPECT_EQ(enabledTimers(window), (std::vector<const Timer*>{&window.Timer1, &window.Timer13}));
    EXPECT_TRUE(window.Image2.visible);
    EXPECT_FALSE(window.Label10.visible);
    EXPECT_FALSE(window.Image6.visible);
    EXPECT_FALSE(window.Image7.visible);
    ASSERT_NE(window.pieceIndex, fallingIndex);
    EXPECT_TRUE(falling.visible);
    EXPECT_EQ(falling.left, 3000);
    EXPECT_EQ(falling.top, 2000);
    const Sprite& next = window.Image5(window.pieceIndex);
    EXPECT_EQ(next.left, 720);
    EXPECT_EQ(next.top, 0);
    EXPECT_EQ(next.toolTipText, std::to_string(window.pieceIndex));
    EXPECT_EQ(window.Image23.picture, next.picture);
}

TEST_F(Startup, theSubtractionButtonParksTheOldCharacterAsItIsAndDrawsFromTheSubtrahend) {
    window.Form_Load();
    window.Command1_Click();
    // These timers are switched on as if a fall and a rescue were under way, so that the list of
    // running timers below proves the click stops them.
    window.Timer2.setEnabled(true);
    window.Timer3.setEnabled(true);
    window.Timer6.setEnabled(true);
    Sprite& falling = window.Image5(window.pieceIndex);
    falling.visible = true;
    falling.left = 3000;
    falling.top = 2000;
    // Subtrahend 20 leaves 20 as the only possible draw, so no random value is queued. The old
    // character came from 0 to 9 and cannot be the same sprite.
    window.Label13.caption = "20";
    const int seedsBefore = random.seeds;

    window.Command2_Click();

    EXPECT_EQ(random.seeds, seedsBefore);  // subtraction does not reseed
    EXPECT_EQ(enabledTimers(window), (std::vector<const Timer*>{&window.Timer7, &window.Timer13}));
    // Only the position is reset: the old character goes back to the parking place but stays
    // visible.
    EXPECT_TRUE(falling.visible);
    EXPECT_EQ(falling.left, 720);
    EXPECT_EQ(falling.top, 0);
    EXPECT_EQ(window.pieceIndex, 20);
    // Sprite 20 lies outside addition's range, so the earlier draws gave it no tooltip.
    EXPECT_EQ(window.Image5(20).toolTipText, "");  // subtraction's start leaves the tooltip
    EXPECT_EQ(window.Image23.picture, window.Image5(20).picture);
}

TEST_F(Startup, switchingModesKeepsBothCounters) {
    window.Form_Load();
    // Two different non-zero values, so that a reset or a swap of the counters would show. The
    // three clicks cover a switch in each direction.
    window.savedCount = 4;
    window.lostCount = 2;
    window.Command1_Click();
    window.Command2_Click();
    window.Command1_Click();
    EXPECT_EQ(window.savedCount, 4);
    EXPECT_EQ(window.lostCount, 2);
}

}  // namespace
}  // namespace kutyapik
