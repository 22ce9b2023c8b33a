#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_services.h"
#include "scene_setups.h"
#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::kAdditionSaveSound;
using testing::kSubtractionSaveSound;
using testing::makeFalling;

// Far right of the field: inside no catch window of the ghosts the tests aim at.
constexpr float kAwayFromTheTarget = 11000;

class FallAndCatch : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override {
        window.Form_Load();
        window.Command1_Click();  // addend 1: character 2 belongs on ghost 3
    }

    // Character `number` whose top the next fall tick puts at `top` (the fall adds 5 first).
    Sprite& fallingOntoTopAt(int number, float left, int top, Timer& fallTimer) {
        Sprite& character = makeFalling(window, number, left, static_cast<Integer>(top - 5));
        fallTimer.setEnabled(true);
        return character;
    }

    // Ticks the addition fall until it stops; the tops it showed.
    std::vector<float> fallUntilItEnds() {
        std::vector<float> tops;
        for (int tick = 0; tick < 2000 && window.Timer2.enabled(); ++tick) {
            window.Timer2_Timer();
            tops.push_back(window.currentCharacter().top);
        }
        return tops;
    }
};

// All four comparisons include equality, and the window reaches 100 twips left of the ghost but
// 800 right of it: a guard against an off-by-one or a "fixed" symmetric window.
TEST_F(FallAndCatch, theCatchWindowReachesFromItsGhostsLeftLess100ToLeftPlus800AndDown750) {
    const Sprite& ghost3 = window.Image4(3);
    struct Case {
        float fromLeft;
        float fromTop;
        bool caught;
        bool shown = true;
    };
    for (const Case& c : {Case{-100, 100, true}, Case{-101, 100, false}, Case{800, 100, true},
                          Case{801, 100, false}, Case{0, 0, true}, Case{0, -1, false},
                          Case{0, 750, true}, Case{0, 751, false},
                          // The fall never looks whether the character is shown.
                          Case{0, 100, true, false}}) {
        window.savedCount = 0;
        window.Image6.visible = false;
        window.Timer3.setEnabled(false);
        Sprite& character = fallingOntoTopAt(
            2, ghost3.left + c.fromLeft, static_cast<int>(ghost3.top + c.fromTop), window.Timer2);
        character.visible = c.shown;

        window.Timer2_Timer();

        EXPECT_EQ(window.savedCount, c.caught ? 1 : 0) << c.fromLeft << ", " << c.fromTop;
        EXPECT_EQ(window.Timer3.enabled(), c.caught) << c.fromLeft << ", " << c.fromTop;
        EXPECT_EQ(window.Timer2.enabled(), !c.caught) << c.fromLeft << ", " << c.fromTop;
    }
}

TEST_F(FallAndCatch, aCharacterOnAGhostOtherThanItsOwnPassesThroughIntoTheSea) {
    const Sprite& ghost5 = window.Image4(5);
    const Sprite& character = fallingOntoTopAt(2, ghost5.left, 3400, window.Timer2);

    const std::vector<float> tops = fallUntilItEnds();

    EXPECT_EQ(window.savedCount, 0);
    EXPECT_TRUE(window.Timer6.enabled());
    EXPECT_GE(character.top, window.Image1.top - 50);
    EXPECT_EQ(character.left, ghost5.left);
    // It went right through ghost 5's window.
    EXPECT_TRUE(std::any_of(tops.begin(), tops.end(), [&](float top) {
        return ghost5.top <= top && top <= ghost5.top + 750;
    }));
}

TEST_F(FallAndCatch, theFallSpeedsUpOnlyAfterTheTopHasPassedTheMiddleOfGhost0) {
    const Sprite& character = fallingOntoTopAt(2, kAwayFromTheTarget, 3892, window.Timer2);
    std::vector<float> tops;
    for (int tick = 0; tick < 5; ++tick) {
        window.Timer2_Timer();
        tops.push_back(character.top);
    }
    // 3897 is the line (3522 + 750 / 2); the tick that first passes it still moves by 5.
    EXPECT_EQ(tops, (std::vector<float>{3892, 3897, 3902, 3927, 3952}));
}

TEST_F(FallAndCatch, thePlaneGonePastTheFieldsRightEdgeSpeedsTheFallUp) {
    struct Case {
        float planeLeft;
        Integer pieceTop;
        int gain;
    };
    // The field's right edge in window twips: 120 + 11895.
    for (const Case& c : {Case{12014, 1000, 5}, Case{12015, 1000, 110}, Case{12015, 4000, 130}}) {
        makeFalling(window, 2, kAwayFromTheTarget, c.pieceTop);
        window.Image2.left = c.planeLeft;

        window.Timer2_Timer();

        EXPECT_EQ(window.pieceTop - c.pieceTop, c.gain) << c.planeLeft << " from " << c.pieceTop;
        EXPECT_EQ(window.currentCharacter().top, c.pieceTop + 5);
    }
}

TEST_F(FallAndCatch, theJawsRiseAt6590AndTheLossStartsAt6680) {
    struct Case {
        int top;
        bool jaws;
        bool lost;
    };
    for (const Case& c : {Case{6585, false, false}, Case{6590, true, false},
                          Case{6675, true, false}, Case{6680, true, true}}) {
        window.Image7.visible = false;
        window.Image7.left = 0;
        window.Timer6.setEnabled(false);
        fallingOntoTopAt(2, kAwayFromTheTarget, c.top, window.Timer2);

        window.Timer2_Timer();

        EXPECT_EQ(window.Image7.visible, c.jaws) << c.top;
        EXPECT_EQ(window.Image7.left, c.jaws ? kAwayFromTheTarget : 0) << c.top;
        EXPECT_EQ(window.Timer6.enabled(), c.lost) << c.top;
        EXPECT_EQ(window.Timer2.enabled(), !c.lost) << c.top;
    }
}

TEST_F(FallAndCatch, theCrocodileSlipsAwayOnceTheCharacterIsPastItsGhostUnlessTheBoatIsOut) {
    struct Case {
        int top;
        bool boatOut;
        bool crocodileStays;
    };
    // Ghost 3's bottom edge: 3508 + 750.
    for (const Case& c :
         {Case{4257, false, true}, Case{4258, false, false}, Case{4258, true, true}}) {
        window.Image3.visible = true;
        window.Image6.visible = c.boatOut;
        fallingOntoTopAt(2, kAwayFromTheTarget, c.top, window.Timer2);

        window.Timer2_Timer();

        EXPECT_EQ(window.Image3.visible, c.crocodileStays) << c.top << " boat " << c.boatOut;
    }
}

TEST_F(FallAndCatch, onlyTheGhostRowHoldingTheRightAnswerShowsAndTheTargetGoesToTheBack) {
    struct Case {
        bool subtraction;
        int number;
        int operand;
        int ghost;
    };
    for (const Case& c :
         {Case{false, 4, 5, 9}, Case{false, 5, 5, 10}, Case{false, 9, 9, 18}, Case{false, 0, 0, 0},
          // Above 18 no addition ghost answers: ghost 0 takes over.
          Case{false, 10, 9, 0},
          // Below 0 neither: an addend is never negative, but a caption could be.
          Case{false, 2, -5, 0}, Case{true, 12, 3, 9}, Case{true, 15, 5, 10}, Case{true, 20, 0, 20},
          Case{true, 3, 5, 0}}) {
        window.Label3.caption = std::to_string(c.operand);
        window.Label13.caption = std::to_string(c.operand);
        makeFalling(window, c.number, kAwayFromTheTarget, 100);

        c.subtraction ? window.Timer8_Timer() : window.Timer2_Timer();

        ASSERT_EQ(window.ghostIndex, c.ghost)
            << c.number << (c.subtraction ? " - " : " + ") << c.operand;
        for (int n = 0; n < kGhostCount; ++n) {
            EXPECT_EQ(window.Image4(n).visible, (n >= 10) == (c.ghost >= 10))
                << "ghost " << n << " for answer " << c.ghost;
        }
        const auto& order = window.Picture1.order.backToFront();
        EXPECT_EQ(order.front(), &window.Image4(c.ghost));
        EXPECT_EQ(order.back(), &window.Image1);
    }
}

TEST_F(FallAndCatch, raisingTheSubtrahendAboveTheFallingCharacterTurnsTheTargetToGhost0) {
    window.Command2_Click();
    makeFalling(window, 15, kAwayFromTheTarget, 100);
    window.Timer8_Timer();
    ASSERT_EQ(window.ghostIndex, 14);
    ASSERT_TRUE(window.Image4(14).visible);

    for (int click = 0; click < 15; ++click) {
        window.Label13_Click();
    }
    ASSERT_EQ(window.Label13.caption, "16");
    window.Timer8_Timer();

    EXPECT_EQ(window.ghostIndex, 0);
    EXPECT_TRUE(window.Image4(0).visible);
    EXPECT_FALSE(window.Image4(14).visible);
}

TEST_F(FallAndCatch, aClickOnTheAddendDuringAFallRetargetsTheCatch) {
    const Sprite& ghost4 = window.Image4(4);
    fallingOntoTopAt(2, ghost4.left, 3000, window.Timer2);
    window.Timer2_Timer();
    ASSERT_EQ(window.ghostIndex, 3);

    window.Label3_Click();  // 2 + 2: now ghost 4, right under the character
    fallUntilItEnds();

    EXPECT_EQ(window.ghostIndex, 4);
    EXPECT_EQ(window.savedCount, 1);
    EXPECT_FALSE(window.Timer6.enabled());
}

// A save seats the character in the boat at the boat's top + 250 (5860) and 50 twips right; the
// rest of the tick sees it there, so neither the crocodile, nor the jaws, nor the sea react.
TEST_F(FallAndCatch, aSaveTickSeatsTheCharacterInTheBoatAndPlaysTheModesSound) {
    struct Case {
        bool subtraction;
        int number;  // subtrahend and addend are 1
        int ghost;
        std::string sound;
    };
    for (const Case& c : {Case{false, 2, 3, std::string(kAdditionSaveSound)},
                          Case{true, 5, 4, std::string(kSubtractionSaveSound)}}) {
        if (c.subtraction) {
            window.Command2_Click();
        }
        Timer& fallTimer = c.subtraction ? window.Timer8 : window.Timer2;
        Timer& boatTimer = c.subtraction ? window.Timer9 : window.Timer3;
        const Sprite& ghost = window.Image4(c.ghost);
        sound.played.clear();
        window.savedCount = 0;
        window.Image13.visible = true;
        window.Image16.visible = false;
        window.Image3.visible = true;
        const float left = ghost.left + 40;
        const Sprite& character =
            fallingOntoTopAt(c.number, left, static_cast<int>(ghost.top + 600), fallTimer);

        c.subtraction ? window.Timer8_Timer() : window.Timer2_Timer();

        EXPECT_EQ(sound.played, std::vector<std::string>{c.sound});
        EXPECT_TRUE(window.Image6.visible);
        EXPECT_EQ(window.Image6.left, left);
        EXPECT_EQ(character.top, 5860);
        EXPECT_EQ(character.left, left + 50);
        EXPECT_FALSE(window.Image13.visible);
        EXPECT_TRUE(window.Image16.visible);
        EXPECT_FALSE(fallTimer.enabled());
        EXPECT_TRUE(boatTimer.enabled());
        EXPECT_EQ(window.savedCount, 1);
        EXPECT_EQ(window.Label7.caption, "1");
        EXPECT_TRUE(window.Image3.visible);
        EXPECT_FALSE(window.Image7.visible);
        EXPECT_FALSE(window.Timer6.enabled());
        EXPECT_FALSE(window.Timer12.enabled());
    }
    EXPECT_EQ(window.soundPath, "sound\\spas.mp3");
}

// The 16-bit counter would overflow on the next save.
TEST_F(FallAndCatch, theSavedCountStaysAt32767AndTheSaveStillHappens) {
    window.savedCount = 32767;
    const Sprite& ghost3 = window.Image4(3);
    fallingOntoTopAt(2, ghost3.left, static_cast<int>(ghost3.top + 100), window.Timer2);

    window.Timer2_Timer();

    EXPECT_EQ(window.savedCount, 32767);
    EXPECT_EQ(window.Label7.caption, "32767");
    EXPECT_TRUE(window.Timer3.enabled());
    EXPECT_EQ(window.currentCharacter().top, 5860);
}

// Only a caption written by hand could name character 25; Image5 has no such sprite, and every
// later step on Image5(pieceIndex) would fail.
TEST_F(FallAndCatch, aNumberWithoutACharacterSpriteNeverBecomesTheCurrentCharacter) {
    makeFalling(window, 7, kAwayFromTheTarget, 100);
    window.Label2.caption = "25";
    window.Timer2_Timer();
    EXPECT_EQ(window.pieceIndex, 7);

    window.Label13.caption = "25";
    window.Command2_Click();
    EXPECT_EQ(window.pieceIndex, 7);
    EXPECT_EQ(window.Label2.caption, std::to_string(window.drawnNumber));
}

}  // namespace
}  // namespace kutyapik
