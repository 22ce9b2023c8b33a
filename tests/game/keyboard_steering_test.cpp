#include <gtest/gtest.h>

#include "recording_services.h"
#include "scene_setups.h"
#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::kKeyDown;
using testing::kKeyLeft;
using testing::kKeyRight;
using testing::kKeySpace;
using testing::kKeyUp;
using testing::makeFalling;

class KeyboardSteering : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override { window.Form_Load(); }

    // Starts addition mode with character 4 falling, shown, at (2000, `top`).
    Sprite& steerableAt(Integer top) {
        window.Command1_Click();
        Sprite& character = makeFalling(window, 4, 2000, top);
        window.Timer2.setEnabled(true);
        return character;
    }
};

TEST_F(KeyboardSteering, eachArrowMovesTheCharacterTwentyTwipsAndUpOrDownCarriesThePieceTop) {
    struct Case {
        int key;
        float dLeft;
        float dTop;
    };
    for (const Case& c : {Case{kKeyRight, 20, 0}, Case{kKeyLeft, -20, 0}, Case{kKeyUp, 0, -20},
                          Case{kKeyDown, 0, 20}}) {
        const Sprite& character = steerableAt(1000);
        window.pieceTop = 999;  // shows whether the key wrote it

        window.Form_KeyDown(c.key, 0);

        EXPECT_EQ(character.left, 2000 + c.dLeft) << c.key;
        EXPECT_EQ(character.top, 1000 + c.dTop) << c.key;
        EXPECT_EQ(window.pieceTop, c.dTop == 0 ? 999 : 1000 + c.dTop) << c.key;
        EXPECT_TRUE(window.Timer2.enabled());
    }
}

// 3522 + 750 / 2 = 3897: the line of ghost 0, whatever ghost the answer is.
TEST_F(KeyboardSteering, keysActWhileTheTopIsAboveTheMiddleOfGhost0) {
    for (const Integer top : {Integer{3896}, Integer{3897}}) {
        const Sprite& character = steerableAt(top);

        window.Form_KeyDown(kKeyRight, 0);

        EXPECT_EQ(character.left, top < 3897 ? 2020 : 2000) << top;
    }
}

TEST_F(KeyboardSteering, theModifierStateIsIgnored) {
    for (const int shift : {0, 1, 2, 4, 7}) {
        const Sprite& character = steerableAt(1000);

        window.Form_KeyDown(kKeyRight, shift);

        EXPECT_EQ(character.left, 2020) << shift;
    }
}

// The fall pauses for one full interval after every accepted key, arrow or not.
TEST_F(KeyboardSteering, aNonArrowKeyMovesNothingButRestartsTheFallsCountdown) {
    const Sprite& character = steerableAt(1000);
    clock.advance(15);  // the fall tick was due at 20

    window.Form_KeyDown(kKeySpace, 0);

    EXPECT_EQ(character.left, 2000);
    EXPECT_EQ(character.top, 1000);
    clock.advance(19);
    EXPECT_EQ(character.top, 1000);
    clock.advance(1);
    EXPECT_EQ(character.top, 1005);
}

TEST_F(KeyboardSteering, aKeyStartsAStoppedFallWhileTheGuardHolds) {
    steerableAt(1000);
    window.Timer2.setEnabled(false);

    window.Form_KeyDown(kKeySpace, 0);

    EXPECT_TRUE(window.Timer2.enabled());
}

TEST_F(KeyboardSteering, noKeyActsBeforeAModeStarts) {
    Sprite& character = makeFalling(window, 4, 2000, 1000);  // shown, but no plane timer runs

    for (const int key : {kKeyRight, kKeyLeft, kKeyUp, kKeyDown, kKeySpace}) {
        window.Form_KeyDown(key, 0);
    }

    EXPECT_EQ(character.left, 2000);
    EXPECT_EQ(character.top, 1000);
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_FALSE(window.Timer8.enabled());
}

TEST_F(KeyboardSteering, noKeyMovesTheCharacterWaitingHiddenAtTheParkingPlace) {
    window.Command1_Click();
    const Sprite& waiting = window.currentCharacter();

    window.Form_KeyDown(kKeyDown, 0);

    EXPECT_EQ(waiting.left, 720);
    EXPECT_EQ(waiting.top, 0);
    EXPECT_FALSE(window.Timer2.enabled());
}

TEST_F(KeyboardSteering, subtractionModeSteersWithItsOwnFallTimer) {
    window.Command2_Click();
    const Sprite& character = makeFalling(window, 7, 2000, 1000);

    window.Form_KeyDown(kKeyLeft, 0);

    EXPECT_EQ(character.left, 1980);
    EXPECT_TRUE(window.Timer8.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
}

// pieceTop is 16-bit: a lift past -32768 twips could not be carried into it. The lift stops at
// that limit, and the fall goes on from there.
TEST_F(KeyboardSteering, liftingStopsAtTheHighestTopThatPieceTopCanHold) {
    const Sprite& character = steerableAt(-32750);

    for (int press = 0; press < 3; ++press) {
        window.Form_KeyDown(kKeyUp, 0);
    }

    EXPECT_EQ(character.top, -32768);
    EXPECT_EQ(window.pieceTop, -32768);
    window.Timer2_Timer();
    EXPECT_EQ(character.top, -32763);
}

}  // namespace
}  // namespace kutyapik
