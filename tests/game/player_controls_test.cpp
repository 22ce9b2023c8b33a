#include "player_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "key_codes.h"
#include "recording_services.h"
#include "scene_setups.h"
#include "scripted_player.h"
#include "window_events.h"

namespace kutyapik {
namespace {

using testing::makeFalling;

// What reaches the audio device: the sound behind the switch hands every request on to it.
class ForwardingSound final : public SoundService {
public:
    explicit ForwardingSound(testing::RecordingSound& device) : device_(device) {}
    void executeMediaCommand(std::string_view command) override {
        device_.executeMediaCommand(command);
    }
    void playWave(std::string_view path) override { device_.playWave(path); }

private:
    testing::RecordingSound& device_;
};

// The game window with its sound behind the switch, and the controls in front of it, as the
// program wires them.
class Controls : public ::testing::Test, protected testing::GameFixture {
protected:
    void SetUp() override {
        game.Form_Load();
        controls.soundChosen = [this](bool on) { chosen.push_back(on); };
    }

    // Lets the addition fall drop character 2 onto its ghost 3 (addend 1): a save on the next tick.
    void setUpASave() {
        const Sprite& ghost = game.Image4(3);
        makeFalling(game, 2, ghost.left + 40, static_cast<Integer>(ghost.top + 595));
        game.Timer2.setEnabled(true);
    }

    TimerQueue gameClock;
    testing::RecordingSound device;
    int soundsMade = 0;
    SwitchableSound switchable{[this] {
                                   ++soundsMade;
                                   return std::make_unique<ForwardingSound>(device);
                               },
                               true};
    GameWindow game{
        gameClock, GameServices{messageBox, switchable, singleCopy, pictureFiles, browser, titleBar,
                                program, random, windowHost, aboutWindow, identity}};
    PlayerControls controls{game, gameClock, switchable};
    std::vector<bool> chosen;
};

// The program readies its sound as a mode starts (nothing sounds before): each mode button tells
// it, before the mode's plane is under way, also when the button ends a pause.
TEST_F(Controls, eachModeButtonTellsTheProgramBeforeItsModeStarts) {
    std::vector<bool> planeFlyingWhenTold;
    controls.modeStarting = [this, &planeFlyingWhenTold] {
        planeFlyingWhenTold.push_back(game.Timer1.enabled() || game.Timer7.enabled());
    };
    controls.command1Click();
    controls.keyDown(keys::kP, 0);
    controls.command2Click();

    EXPECT_EQ(planeFlyingWhenTold, (std::vector<bool>{false, true}));
    EXPECT_FALSE(controls.paused());
    EXPECT_TRUE(game.Timer7.enabled());
}

// Guards against a pause that lets the plane fly on, or lets a key steer the character.
TEST_F(Controls, pIsAPauseInWhichNoKeySteersAndNothingMovesForAnHour) {
    controls.command1Click();
    Sprite& character = makeFalling(game, 4, 3000, 1000);
    game.Timer2.setEnabled(true);
    gameClock.advance(30);
    const float planeLeft = game.Image2.left;
    const float top = character.top;

    controls.keyDown(keys::kP, 0);
    ASSERT_TRUE(controls.paused());
    for (const int key :
         {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kSpace, keys::kM}) {
        controls.keyDown(key, 0);
    }
    gameClock.advance(3'600'000);
    EXPECT_EQ(character.left, 3000);
    EXPECT_EQ(character.top, top);
    EXPECT_EQ(game.Image2.left, planeLeft);
    EXPECT_TRUE(controls.soundOn()) << "M is one of the keys a pause ignores";

    controls.keyDown(keys::kPause, 0);
    EXPECT_FALSE(controls.paused());
    gameClock.advance(400);
    EXPECT_GT(character.top, top);
    EXPECT_NE(game.Image2.left, planeLeft);
    controls.keyDown(keys::kRight, 0);
    EXPECT_EQ(character.left, 3020);
}

TEST_F(Controls, aModeButtonOrAPressOnTheFieldEndsThePause) {
    struct Case {
        const char* what;
        void (PlayerControls::*act)();
        const Timer* startsPlaneTimer;
    };
    for (const Case& c : {Case{"Command1", &PlayerControls::command1Click, &game.Timer1},
                          Case{"Command2", &PlayerControls::command2Click, &game.Timer7},
                          Case{"the field", &PlayerControls::fieldClick, nullptr}}) {
        game.Timer1.setEnabled(false);
        game.Timer7.setEnabled(false);
        controls.pause();
        (controls.*c.act)();
        EXPECT_FALSE(controls.paused()) << c.what;
        if (c.startsPlaneTimer != nullptr) {
            EXPECT_TRUE(c.startsPlaneTimer->enabled()) << c.what;
            EXPECT_EQ(c.startsPlaneTimer->remainingMs(), 400) << c.what;
        }
    }
}

// Guards against a window hidden by the desktop that goes on playing, against a pause on a
// moment out of sight (a resize, a switch of full screen), and against a resume that comes by
// itself when the window is seen again.
TEST_F(Controls, aWindowOutOfSightForMoreThanAMomentPausesUntilTheChildResumes) {
    controls.command1Click();
    constexpr int moment = PlayerControls::kOutOfSightMs;

    controls.windowInSight(false);
    gameClock.advance(moment - 1);
    controls.windowInSight(true);
    gameClock.advance(10 * moment);
    EXPECT_FALSE(controls.paused()) << "a moment out of sight paused the game";

    // Told again and again that it cannot be seen, the window is out of sight from the first time.
    controls.windowInSight(false);
    gameClock.advance(moment / 2);
    controls.windowInSight(false);
    gameClock.advance(moment / 2 + 1);
    ASSERT_TRUE(controls.paused());
    const float planeLeft = game.Image2.left;

    controls.windowInSight(true);
    gameClock.advance(3'600'000);
    EXPECT_TRUE(controls.paused()) << "seen again, the game went on by itself";
    EXPECT_EQ(game.Image2.left, planeLeft);

    controls.keyDown(keys::kP, 0);
    EXPECT_FALSE(controls.paused());
    gameClock.advance(10 * moment);
    EXPECT_FALSE(controls.paused()) << "an old spell out of sight paused the game again";
}

// The exit question, the about window and the banner stay at hand in a pause; the operands wait
// for play, as the keys do.
TEST_F(Controls, whilePausedTheWindowCommandsWorkButTheOperandsDoNot) {
    controls.pause();
    controls.clickOn(game.Label3);
    controls.clickOn(game.Label13);
    EXPECT_EQ(game.addend, 1);
    EXPECT_EQ(game.Label13.caption, "1");

    mouseDownOn(game, game.Image18);
    mouseUpOn(game, game.Image18);
    EXPECT_EQ(aboutWindow.showRequests, 1);
    messageBox.answer = kAnswerNo;
    mouseDownOn(game, game.Image20);
    mouseUpOn(game, game.Image20);
    EXPECT_EQ(messageBox.shown.size(), 1u);
    EXPECT_TRUE(controls.paused());

    controls.resume();
    controls.clickOn(game.Label3);
    EXPECT_EQ(game.addend, 2);
}

// Guards against a "muted" game that still hands its save sounds to the device.
TEST_F(Controls, mDuringPlayTurnsTheSoundOffSoASaveReachesNoDeviceAndMTurnsItBackOn) {
    controls.command1Click();
    controls.keyDown(keys::kM, 0);
    EXPECT_FALSE(controls.soundOn());
    setUpASave();
    game.Timer2_Timer();
    ASSERT_EQ(game.savedCount, 1);
    EXPECT_TRUE(device.played.empty());

    controls.keyDown(keys::kM, 0);
    EXPECT_TRUE(controls.soundOn());
    EXPECT_EQ(soundsMade, 2);
    setUpASave();
    game.Timer2_Timer();
    EXPECT_EQ(device.played, std::vector<std::string>{std::string(testing::kAdditionSaveSound)});
    EXPECT_EQ(chosen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace kutyapik
