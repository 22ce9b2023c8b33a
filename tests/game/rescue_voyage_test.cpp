/*
 * Drives single ticks of the rescue and plane-picture timers and checks where the boat, its
 * passenger and the plane end up. The voyage tests begin in a started game with the plane
 * mid-field, seat a character in the boat and call the tick handler directly, so one call is one
 * move. The picture tests begin with a freshly loaded window and decide through the fake file map
 * what a tick finds. Limits are tested as pairs of neighbouring positions, one on each side of the
 * change.
 */
#include <gtest/gtest.h>

#include "recording_services.h"
#include "scene_setups.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::seatInBoat;

class RescueVoyage : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override {
        window.Form_Load();
        window.Command1_Click();
        // Speed and place are set after the click, so nothing the click does to them matters. Left
        // 5000 is short of 10395, where the boat starts to hurry, so a tick advances it by the
        // speed alone.
        window.planeSpeed = 40;
        window.Image2.left = 5000;
        window.Timer3.setEnabled(true);
    }
};

TEST_F(RescueVoyage, eachTickSailsBoatAndCharacterByThePlanesSpeedAndBringsTheCrocodileBack) {
    const Sprite& character = seatInBoat(window, 6, 3000);
    window.Image3.visible = false;

    window.Timer3_Timer();

    EXPECT_EQ(window.Image6.left, 3040);
    EXPECT_EQ(character.left, 3090);
    EXPECT_EQ(character.top, 5860);
    EXPECT_TRUE(window.Image3.visible);
    EXPECT_TRUE(window.Timer3.enabled());
}

TEST_F(RescueVoyage, theVoyageEndsOnlyOnceTheBoatIsPastTheFieldsWidth) {
    for (const float boatLeft : {11895.0f, 11896.0f}) {
        window.Timer3.setEnabled(true);
        // The limit applies to the position after the move: a start at 11855 arrives at 11895 and
        // sails on, one at 11856 arrives at 11896 and ends the voyage.
        const Sprite& character = seatInBoat(window, 6, boatLeft - 40);

        window.Timer3_Timer();

        const bool ended = boatLeft > 11895;
        EXPECT_EQ(window.Timer3.enabled(), !ended) << boatLeft;
        EXPECT_EQ(window.Image6.visible, !ended) << boatLeft;
        EXPECT_EQ(character.visible, !ended) << boatLeft;
        EXPECT_EQ(character.left, ended ? 720 : boatLeft + 50) << boatLeft;
        EXPECT_EQ(character.top, ended ? 0 : 5860) << boatLeft;
    }
}

// The plane's right edge at the field's: 11895 - 1500.
TEST_F(RescueVoyage, theBoatHurriesOnceThePlaneReachesTheRightEdge) {
    for (const float planeLeft : {10394.0f, 10395.0f}) {
        window.Image2.left = planeLeft;
        const Sprite& character = seatInBoat(window, 6, 3000);

        window.Timer3_Timer();

        // The boat goes from 3000 to 3040 in the first case and to 3280 in the second; the
        // passenger stays 50 ahead in both.
        const float advance = planeLeft < 10395 ? 40 : 2 * 40 + 200;
        EXPECT_EQ(window.Image6.left, 3000 + advance) << planeLeft;
        EXPECT_EQ(character.left, 3050 + advance) << planeLeft;
    }
}

// Half the plane past the field's width: 11895 + 1500 / 2.
TEST_F(RescueVoyage, onceThePlaneIsHalfGoneBoatAndCharacterHideButTheHiddenBoatSailsOn) {
    for (const float planeLeft : {12644.0f, 12645.0f}) {
        window.Image2.left = planeLeft;
        const Sprite& character = seatInBoat(window, 6, 3000);

        window.Timer3_Timer();

        // Both cases lie beyond 10395, so the hurried advance of 280 applies and the character
        // reaches 3330 unless it is parked.
        const bool gone = planeLeft >= 12645;
        EXPECT_EQ(window.Image6.visible, !gone) << planeLeft;
        EXPECT_EQ(character.visible, !gone) << planeLeft;
        EXPECT_EQ(character.left, gone ? 720 : 3050 + 280) << planeLeft;
        EXPECT_TRUE(window.Timer3.enabled()) << planeLeft;
    }
}

TEST_F(RescueVoyage, theSubtractionTwinEndsItsOwnVoyage) {
    window.Command2_Click();
    // The subtraction button leaves only Timer7 and Timer13 running, so the voyage timer is
    // switched on by hand.
    window.Timer9.setEnabled(true);
    seatInBoat(window, 6, 11890);

    window.Timer9_Timer();

    EXPECT_FALSE(window.Timer9.enabled());
    EXPECT_FALSE(window.Image6.visible);
}

class PlanePicture : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override { window.Form_Load(); }
};

TEST_F(PlanePicture, everyTwoHundredMillisecondsThePlaneTakesThePictureInTheFile) {
    const Picture wide = Picture::builtIn("wide-plane", 200, 48);
    pictureFiles.files["samoletLL.gif"] = wide;

    clock.advance(199);
    EXPECT_TRUE(pictureFiles.loaded.empty());
    clock.advance(1);

    EXPECT_EQ(pictureFiles.loaded, std::vector<std::string>{"samoletLL.gif"});
    EXPECT_EQ(window.Image2.picture, wide);
    // The sprite takes its size from the picture at 15 twips a pixel: 200 by 48 becomes 3000 by
    // 720.
    EXPECT_EQ(window.Image2.width, 3000);
    EXPECT_EQ(window.Image2.height, 720);
}

// A missing or unreadable file must neither blank the plane nor stop the ticks.
TEST_F(PlanePicture, withoutAPictureTheCurrentOneStaysAndTheNextTickTriesAgain) {
    const Picture before = window.Image2.picture;

    window.Timer13_Timer();

    EXPECT_EQ(window.Image2.picture, before);
    EXPECT_EQ(window.Image2.width, 1500);
    const Picture arrived = Picture::builtIn("file-plane", 100, 48);
    pictureFiles.files["samoletLL.gif"] = arrived;
    window.Timer13_Timer();
    EXPECT_EQ(window.Image2.picture, arrived);
}

TEST_F(PlanePicture, aWiderPlaneIsPutBackLaterAndFurtherLeft) {
    pictureFiles.files["samoletLL.gif"] = Picture::builtIn("wide-plane", 200, 48);  // 3000 twips
    window.Timer13_Timer();
    window.Command1_Click();
    window.planeSpeed = 170;

    for (const float left : {14895.0f, 14896.0f}) {
        testing::planeNextAt(window, left);
        window.Timer1_Timer();
        // The limit grows with the width, 11895 + 3000 = 14895. At -3019 the right edge lies at
        // -19, so the plane is wholly out of view.
        EXPECT_EQ(window.Image2.left, left > 14895 ? -3019 : left);
    }
}

}  // namespace
}  // namespace kutyapik
