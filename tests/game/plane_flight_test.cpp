#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "recording_services.h"
#include "scene_setups.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::makeFalling;
using testing::planeNextAt;

const float kAlmostOne = std::nextafter(1.0f, 0.0f);

class PlaneFlight : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override {
        window.Form_Load();
        window.Command1_Click();
    }

    // The current character, hidden at `left`, `top`: waiting for the plane.
    Sprite& waitingAt(float left, float top) {
        Sprite& character = window.currentCharacter();
        character.visible = false;
        character.left = left;
        character.top = top;
        return character;
    }
};

TEST_F(PlaneFlight, aPassFollowsTheWorkedCourseOfTheBuiltInPlane) {
    const Sprite& first = window.currentCharacter();
    std::vector<float> leftAfterTick{window.Image2.left};
    int releasedOnTick = 0;
    for (int tick = 1; tick <= 173; ++tick) {
        clock.advance(400);
        leftAfterTick.push_back(window.Image2.left);
        if (releasedOnTick == 0 && first.visible) {
            releasedOnTick = tick;
        }
    }
    const auto firstTick = [&](const std::function<bool(float)>& holds) {
        for (int tick = 1; tick < static_cast<int>(leftAfterTick.size()); ++tick) {
            if (holds(leftAfterTick[tick])) {
                return tick;
            }
        }
        return 0;
    };

    // Tick t leaves the plane at -1520 + t(t+1)/2 and planeSpeed at t, until it is put back.
    for (int t = 1; t <= 172; ++t) {
        ASSERT_EQ(leftAfterTick[t], -1520.0f + static_cast<float>(t * (t + 1) / 2)) << t;
    }
    EXPECT_EQ(leftAfterTick[1], -1519);
    EXPECT_EQ(firstTick([](float left) { return left >= 300; }), 60);
    EXPECT_EQ(leftAfterTick[60], 310);
    EXPECT_EQ(releasedOnTick, 60);
    EXPECT_EQ(leftAfterTick[70], 965);
    EXPECT_EQ(firstTick([](float left) { return left > 1000; }), 71);
    EXPECT_EQ(leftAfterTick[71], 1036);
    EXPECT_EQ(firstTick([](float left) { return left > 8000; }), 138);
    // Tick 173 takes it past 11895 + 1500 and puts it back at once: tick 1 of the next pass.
    EXPECT_LE(leftAfterTick[172], 11895 + 1500);
    EXPECT_EQ(leftAfterTick[173], -1519);
    EXPECT_EQ(window.planeSpeed, 1);
}

TEST_F(PlaneFlight, theReleaseWindowIncludesBothEndsAndNeedsTheCharacterAboveTheSea) {
    struct Case {
        float planeLeft;
        float top;
        bool released;
    };
    for (const Case& c : {Case{299, 0, false}, Case{300, 0, true}, Case{1000, 0, true},
                          Case{1001, 0, false}, Case{500, 6729, true}, Case{500, 6730, false}}) {
        // One twip off the parking place, so that no mid-flight drop mixes in.
        const Sprite& character = waitingAt(721, c.top);
        window.Timer2.setEnabled(false);
        window.fallStep = 0;
        planeNextAt(window, c.planeLeft);

        window.Timer1_Timer();

        ASSERT_EQ(window.Image2.left, c.planeLeft);
        EXPECT_EQ(character.visible, c.released) << c.planeLeft << " top " << c.top;
        EXPECT_EQ(window.Timer2.enabled(), c.released) << c.planeLeft << " top " << c.top;
        EXPECT_EQ(window.fallStep, c.released ? 5 : 0);
    }
}

TEST_F(PlaneFlight, aMidFlightDropNeedsThePlaneStrictlyInsideItsWindowAndACharacterExactlyParked) {
    struct Case {
        float planeLeft;
        float left;
        float top;
        bool dropped;
    };
    for (const Case& c :
         {Case{1000, 720, 0, false}, Case{1001, 720, 0, true}, Case{7999, 720, 0, true},
          Case{8000, 720, 0, false}, Case{4000, 721, 0, false}, Case{4000, 720, 1, false}}) {
        makeFalling(window, 3, c.left, 0);
        waitingAt(c.left, c.top);
        random.queued = {0.5f};  // Int(9 * 0.5 + 1): character 5
        planeNextAt(window, c.planeLeft);

        window.Timer1_Timer();

        EXPECT_EQ(random.queued.empty(), c.dropped) << c.planeLeft << " at " << c.left;
        EXPECT_EQ(window.pieceIndex, c.dropped ? 5 : 3) << c.planeLeft << " at " << c.left;
        random.queued.clear();
    }
}

TEST_F(PlaneFlight, aMidFlightDropHangsTheNewCharacterUnderThePlaneAndRestartsTheFall) {
    makeFalling(window, 3, 0, 0);
    waitingAt(720, 0);
    window.Image5(5).top = 840;  // wherever its last fall left it
    window.pieceTop = 999;
    window.Timer2.setEnabled(true);
    clock.advance(10);
    random.queued = {0.5f};
    planeNextAt(window, 4000);

    window.Timer1_Timer();

    const Sprite& next = window.Image5(5);
    EXPECT_EQ(window.Label2.caption, "5");
    EXPECT_TRUE(next.visible);
    EXPECT_EQ(next.left, 4000);
    EXPECT_EQ(next.top, 840);  // not moved here: the fall takes it over from pieceTop 0
    EXPECT_EQ(window.pieceTop, 0);
    EXPECT_EQ(next.toolTipText, "5");
    EXPECT_EQ(window.Image23.picture, next.picture);
    EXPECT_EQ(window.fallStep, 5);
    // The fall timer was stopped and started: its next tick is a full interval away.
    clock.advance(19);
    EXPECT_EQ(next.top, 840);
    clock.advance(1);
    EXPECT_EQ(next.top, 5);
}

TEST_F(PlaneFlight, theMidFlightDrawIsOneToNineInAdditionAndFromTheSubtrahendInSubtraction) {
    struct Case {
        bool subtraction;
        float r;
        int expected;
    };
    window.Label13.caption = "4";
    for (const Case& c : {Case{false, 0.0f, 1}, Case{false, kAlmostOne, 9}, Case{true, 0.0f, 4},
                          Case{true, kAlmostOne, 20}}) {
        window.randMin = 7;
        window.randMax = 7;
        waitingAt(720, 0);
        random.queued = {c.r};
        planeNextAt(window, 4000);

        c.subtraction ? window.Timer7_Timer() : window.Timer1_Timer();

        EXPECT_EQ(window.pieceIndex, c.expected) << "r=" << c.r;
        // Addition's drop draws without the bounds of the random draw.
        EXPECT_EQ(window.randMin, c.subtraction ? 4 : 7);
        EXPECT_EQ(window.randMax, c.subtraction ? 20 : 7);
    }
}

TEST_F(PlaneFlight, thePlaneIsPutBackOnlyOnceItsLeftExceedsTheFieldWidthPlusItsOwn) {
    for (const float left : {13395.0f, 13396.0f}) {
        window.planeSpeed = 170;
        planeNextAt(window, left);

        window.Timer1_Timer();

        const bool putBack = left > 13395;
        EXPECT_EQ(window.Image2.left, putBack ? -1519 : left);
        EXPECT_EQ(window.planeSpeed, putBack ? 1 : 171);
    }
}

TEST_F(PlaneFlight, aNewPassHidesTheOldCharacterParksTheNextAndLeavesTheFallRunning) {
    Sprite& old = makeFalling(window, 3, 2000, 1500);
    window.Image7.visible = true;
    window.Timer2.setEnabled(true);
    window.planeSpeed = 172;
    window.pieceTop = 1500;
    window.fallStep = 0;
    random.queued = {0.45f};  // Int(10 * 0.45): character 4
    planeNextAt(window, 13500);

    window.Timer1_Timer();

    EXPECT_FALSE(old.visible);
    EXPECT_EQ(old.left, 2000);
    EXPECT_EQ(old.top, 1500);
    EXPECT_FALSE(window.Image7.visible);
    const Sprite& next = window.Image5(4);
    EXPECT_EQ(window.pieceIndex, 4);
    EXPECT_EQ(window.Label2.caption, "4");
    EXPECT_FALSE(next.visible);
    EXPECT_EQ(next.left, 720);
    EXPECT_EQ(next.top, 0);
    EXPECT_EQ(next.toolTipText, "4");
    EXPECT_EQ(window.Image23.picture, next.picture);
    EXPECT_EQ(window.planeSpeed, 1);
    EXPECT_EQ(window.planeStep, 1);
    EXPECT_EQ(window.pieceTop, 0);
    EXPECT_EQ(window.fallStep, 5);
    ASSERT_TRUE(window.Timer2.enabled());

    // The running fall now carries the new character down, hidden, from the parking place.
    window.Timer2_Timer();
    EXPECT_EQ(next.top, 5);
    EXPECT_FALSE(next.visible);
}

TEST_F(PlaneFlight, theSubtractionPlaneDrawsFromTheSubtrahendAndReleasesWithItsOwnFallTimer) {
    window.Command2_Click();
    window.Label13.caption = "20";
    window.planeSpeed = 172;
    planeNextAt(window, 13500);

    window.Timer7_Timer();

    EXPECT_EQ(window.pieceIndex, 20);
    waitingAt(721, 0);
    planeNextAt(window, 500);
    window.Timer7_Timer();
    EXPECT_TRUE(window.Timer8.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
}

// As the steps stand, every plane tick in the release window would start the fall again of a
// character already saved: it jumps from the boat back onto its ghost, is counted saved again,
// and once the boat has carried it out of the ghost's reach it falls into the sea.
TEST_F(PlaneFlight, aCharacterSavedWhileThePlaneIsInTheReleaseWindowStaysInTheBoat) {
    planeNextAt(window, 400);
    clock.advance(400);  // the plane now crawls through the window for several seconds
    Sprite& character = makeFalling(window, 2, 3800, 3600);  // over ghost 3, the right one
    window.Timer2.setEnabled(true);
    clock.advance(20);
    ASSERT_EQ(window.savedCount, 1);
    ASSERT_LE(window.Image2.left, 1000);

    clock.advance(2000);

    EXPECT_LE(window.Image2.left, 1000);
    EXPECT_EQ(window.savedCount, 1);
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_EQ(character.top, window.Image6.top + 250);
    EXPECT_EQ(character.left, window.Image6.left + 50);
}

}  // namespace
}  // namespace kutyapik
