/*
 * Checks what happens when a falling character reaches the sea: one tick of the mode's loss timer
 * plays the sound, counts the loss, resets the scene and stops that timer. Most tests let
 * sinking() set up the moment before that tick and then call the handler directly, so the clock
 * plays no part. The last test instead advances the clock and follows the handover from fall timer
 * to loss timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_services.h"
#include "scene_setups.h"
#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::kLossSound;
using testing::makeFalling;

class LossSequence : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override {
        window.Form_Load();
        window.Command1_Click();
    }

    // Character 4 sinking at left 5000 after a save had cheered the cloud up.
    Sprite& sinking() {
        Sprite& character = makeFalling(window, 4, 5000, 6700);
        window.Image13.visible = false;
        window.Image16.visible = true;
        window.Image3.visible = false;
        window.Image7.visible = true;
        window.Timer6.setEnabled(true);
        return character;
    }
};

TEST_F(LossSequence, aLossTickCountsTheLossTurnsTheCloudSadAndParksTheCharacter) {
    const Sprite& character = sinking();

    window.Timer6_Timer();

    EXPECT_EQ(sound.played, std::vector<std::string>{std::string(kLossSound)});
    EXPECT_TRUE(window.Image13.visible);
    EXPECT_FALSE(window.Image16.visible);
    EXPECT_EQ(window.lostCount, 1);
    EXPECT_EQ(window.Label9.caption, "1");
    EXPECT_TRUE(window.Image3.visible);
    EXPECT_FALSE(character.visible);
    EXPECT_EQ(character.left, 720);
    EXPECT_EQ(character.top, 0);
    EXPECT_FALSE(window.Timer6.enabled());
    EXPECT_FALSE(window.Image7.visible);
    // The jaws are centred on where the character sank, 5000 - 375 = 4625. Working from the parked
    // left of 720 would give 345, so the character's position must be read before it is parked.
    EXPECT_EQ(window.Image7.left, 5000 - 750 / 2);

    // The first tick parked and hid the character and stopped the timer, so the scene is set up
    // again to show that losses add up.
    sinking();
    window.Timer6_Timer();
    EXPECT_EQ(window.Label9.caption, "2");
}

TEST_F(LossSequence, theSubtractionTwinStopsItsOwnLossTimer) {
    window.Command2_Click();
    sinking();
    // sinking() starts addition's loss timer; here only subtraction's may run.
    window.Timer6.setEnabled(false);
    window.Timer12.setEnabled(true);

    window.Timer12_Timer();

    EXPECT_EQ(sound.played, std::vector<std::string>{std::string(kLossSound)});
    EXPECT_EQ(window.lostCount, 1);
    EXPECT_FALSE(window.Timer12.enabled());
}

// Half the plane past the field's width: 11895 + 1500 / 2.
TEST_F(LossSequence, theBoatIsHiddenOnlyOnceThePlaneIsHalfGone) {
    // The limit itself counts as half gone: 12644 keeps the boat, 12645 hides it.
    for (const float planeLeft : {12644.0f, 12645.0f}) {
        sinking();
        window.Image6.visible = true;
        window.Image2.left = planeLeft;

        window.Timer6_Timer();

        EXPECT_EQ(window.Image6.visible, planeLeft < 12645) << planeLeft;
    }
}

// The 16-bit counter would overflow on the next loss and end the program.
TEST_F(LossSequence, theLostCountStaysAt32767AndTheLabelKeepsShowingIt) {
    window.lostCount = 32767;
    const Sprite& character = sinking();

    window.Timer6_Timer();

    EXPECT_EQ(window.lostCount, 32767);
    EXPECT_EQ(window.Label9.caption, "32767");
    EXPECT_FALSE(character.visible);
    EXPECT_FALSE(window.Timer6.enabled());
}

TEST_F(LossSequence, aCharacterReachingTheSeaIsCountedOnTheLossTimersNextTick) {
    // The first fall tick adds 5, and 6675 + 5 = 6680 is the top at which the loss timer starts.
    makeFalling(window, 4, 5000, 6675);
    window.Timer2.setEnabled(true);

    clock.advance(20);
    ASSERT_TRUE(window.Timer6.enabled());
    EXPECT_EQ(window.lostCount, 0);
    clock.advance(20);

    EXPECT_EQ(window.lostCount, 1);
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_FALSE(window.Timer6.enabled());
}

}  // namespace
}  // namespace kutyapik
