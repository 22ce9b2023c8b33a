// Practice played on the game window, on the virtual clock: the session's facts drop on the timers
// of their own modes, a loss shows its sum before the next drop, and nothing rushes the child.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "arithmetic_facts.h"
#include "key_codes.h"
#include "player_controls.h"
#include "practice_books.h"
#include "practice_session.h"
#include "recording_services.h"
#include "scene_setups.h"
#include "switchable_sound.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kToday = 20'000;
constexpr std::uint64_t kSeed = 7;
// The slowest key repeat a child's desktop is usually set to: the first repeat after 660 ms,
// then 25 a second.
constexpr std::int64_t kRepeatDelayMs = 660;
constexpr std::int64_t kRepeatEveryMs = 40;

struct Drop {
    PlayMode mode = PlayMode::Addition;
    int number = 0;
    int operand = 0;
    friend bool operator==(const Drop&, const Drop&) = default;
};

class Practice : public ::testing::Test, protected testing::GameFixture {
protected:
    void SetUp() override { window.Form_Load(); }

    PracticeSession sessionOf(FactBook book = {}, PracticeLimits limits = {}) const {
        return PracticeSession(std::move(book), kToday, clock.now(), kSeed, limits);
    }

    bool additionRuns() const { return window.Timer1.enabled(); }
    bool falling() const {
        return (window.Timer2.enabled() || window.Timer8.enabled()) &&
               window.Image5(window.pieceIndex).visible;
    }
    // What is falling now, as the window shows it.
    Drop dropNow() const {
        const Label& operand = additionRuns() ? window.Label3 : window.Label13;
        return Drop{additionRuns() ? PlayMode::Addition : PlayMode::Subtraction, window.pieceIndex,
                    std::stoi(operand.caption)};
    }
    int rightGhostNow() const {
        const Drop drop = dropNow();
        return Fact{drop.mode, drop.number, drop.operand}.answer();
    }

    // Advances the clock in small steps until `done`, at most `limitMs`; whether it came.
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs) {
        for (std::int64_t waited = 0; waited < limitMs; waited += 10) {
            if (done()) {
                return true;
            }
            clock.advance(10);
        }
        return done();
    }
    bool waitForDrop() {
        return runUntil([this] { return falling(); }, 120'000);
    }

    // Holds the arrow key towards `ghost` from now, at the slowest usual key repeat, until the
    // character is lined up on it or steering has ended; whether it was lined up.
    bool holdTowards(int ghost) {
        const Sprite& target = window.Image4(ghost);
        Sprite& character = window.currentCharacter();
        for (std::int64_t next = 0;; next = next == 0 ? kRepeatDelayMs : kRepeatEveryMs) {
            clock.advance(next);
            if (!falling()) {
                return false;
            }
            if (character.left >= target.left && character.left <= target.left + 700) {
                return true;
            }
            window.Form_KeyDown(character.left < target.left ? keys::kRight : keys::kLeft, 0);
        }
    }

    // Plays the character falling now onto its right ghost, or the one beside it, to its end.
    void playDrop(bool right) {
        const int answer = rightGhostNow();
        const int ghost = right ? answer : (answer % 10 == 9 ? answer - 1 : answer + 1);
        holdTowards(ghost);
        const int ended = window.savedCount + window.lostCount;
        ASSERT_TRUE(
            runUntil([&] { return window.savedCount + window.lostCount > ended; }, 120'000));
    }
};

// Guards against practice drawing at random, or running a fact on the other mode's timers.
TEST_F(Practice, dropsTheSessionsFactsOnTheTimersOfTheirOwnModes) {
    PracticeSession expected = sessionOf();
    window.startPractice(sessionOf());
    bool sawAddition = false;
    bool sawSubtraction = false;
    // Twelve facts fit well in the session's 10 minutes at this player's pace.
    for (int fact = 0; fact < 12; ++fact) {
        ASSERT_TRUE(waitForDrop()) << "fact " << fact;
        const Fact chosen = expected.next();
        EXPECT_EQ(dropNow(), (Drop{chosen.mode, chosen.number, chosen.operand})) << "fact " << fact;
        EXPECT_NE(window.Timer1.enabled(), window.Timer7.enabled()) << "one plane, one mode";
        EXPECT_EQ(window.addend, std::stoi(window.Label3.caption));
        EXPECT_EQ(window.subtrahend, std::stoi(window.Label13.caption));
        (chosen.mode == PlayMode::Addition ? sawAddition : sawSubtraction) = true;
        playDrop(true);
        expected.ended(Outcome::Saved, clock.now());
    }
    EXPECT_TRUE(sawAddition && sawSubtraction);
    EXPECT_EQ(window.savedCount, 12);
    EXPECT_EQ(window.lostCount, 0);
}

// Guards against a miss that shows only the jaws, a next drop over the shown answer, and a missed
// fact that does not come back.
TEST_F(Practice, aMissShowsItsSumHoldsTheNextDropAndComesBackSoon) {
    window.startPractice(sessionOf());
    ASSERT_TRUE(waitForDrop());
    const Drop missed = dropNow();
    const int answer = rightGhostNow();
    playDrop(false);

    const auto shown = window.reteaching();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->fact, (Fact{missed.mode, missed.number, missed.operand}));
    EXPECT_EQ(shown->ghost(), answer);
    const std::int64_t lostAt = clock.now();
    runUntil([this] { return falling(); }, GameWindow::kReteachMs - 20);
    EXPECT_FALSE(falling()) << "a character dropped over the answer being shown";
    EXPECT_TRUE(window.reteaching().has_value());
    // The side panel still shows the sum being taught, not the next one.
    EXPECT_EQ(window.Image23.picture, window.Image5(missed.number).picture);
    EXPECT_EQ(dropNow().operand, missed.operand);
    ASSERT_TRUE(waitForDrop());
    EXPECT_GE(clock.now() - lostAt, GameWindow::kReteachMs);
    EXPECT_FALSE(window.reteaching().has_value());

    // It comes back after one or two other facts.
    int cameBackAt = 0;
    for (int drop = 1; drop <= 3 && cameBackAt == 0; ++drop) {
        ASSERT_TRUE(waitForDrop());
        cameBackAt = dropNow() == missed ? drop : 0;
        playDrop(true);
    }
    EXPECT_GE(cameBackAt, 2) << "the missed fact came back with no other in between, or never";
}

// Guards against a fall that sinks at the designed pace before the child has touched a key, speeds
// up once the plane has gone, or is taken away by the plane's next pass.
TEST_F(Practice, aCharacterNeverSteeredWaitsAndIsNeverReplaced) {
    window.startPractice(sessionOf());
    ASSERT_TRUE(waitForDrop());
    const int number = window.pieceIndex;
    const Sprite& character = window.currentCharacter();
    const float droppedAt = character.top;
    clock.advance(10'000);
    EXPECT_LE(character.top - droppedAt, 10'000 / 20 * GameWindow::kPracticeWaitingFall + 1);

    const float planeBefore = window.Image2.left;
    ASSERT_TRUE(runUntil([&] { return window.Image2.left < planeBefore; }, 120'000))
        << "the plane never came round again";
    EXPECT_EQ(window.pieceIndex, number);
    EXPECT_TRUE(character.visible);
    EXPECT_TRUE(falling());
    EXPECT_LT(character.top, window.Image4(0).top) << "it fell at the designed pace";
}

struct ReachCase {
    const char* place;
    float planeLeft;  // the plane's Left on the tick that drops the character
};

// The release lets the character fall at the parking place (Left 720), near the left edge; the
// last drop from under the plane hangs it at the plane's Left on its last tick below 8000.
const ReachCase kWorstDropPlaces[] = {{"released at the left edge", 310},
                                      {"dropped from under the plane", 7933}};

// Guards against a practice fall that lets a child holding an arrow key at the slowest usual key
// repeat, from the moment of the drop, miss a ghost across the field.
TEST_F(Practice, everyGhostIsReachableFromTheWorstDropPlacesAtTheSlowestKeyRepeat) {
    for (const ReachCase& drop : kWorstDropPlaces) {
        for (const PlayMode mode : {PlayMode::Addition, PlayMode::Subtraction}) {
            const int highest = mode == PlayMode::Addition ? 18 : 20;
            for (int ghost = 0; ghost <= highest; ++ghost) {
                SCOPED_TRACE(::testing::Message() << drop.place << ", ghost " << ghost << ", "
                                                  << (mode == PlayMode::Addition ? "+" : "-"));
                testing::GameFixture game;
                game.window.Form_Load();
                game.window.startPractice(PracticeSession(
                    testing::bookKnowingEvery(
                        mode == PlayMode::Addition ? PlayMode::Subtraction : PlayMode::Addition,
                        kToday),
                    kToday, 0, kSeed));
                GameWindow& w = game.window;
                ASSERT_EQ(w.Timer1.enabled(), mode == PlayMode::Addition);
                // The right ghost is the one under test: the operand the game shows says so.
                Label& operand = mode == PlayMode::Addition ? w.Label3 : w.Label13;
                const int number = w.pieceIndex;
                operand.caption =
                    std::to_string(mode == PlayMode::Addition ? ghost - number : number - ghost);
                w.planeSpeed = 100;
                testing::planeNextAt(w, drop.planeLeft);
                Timer& plane = mode == PlayMode::Addition ? w.Timer1 : w.Timer7;
                game.clock.advance(plane.interval());
                ASSERT_TRUE(w.currentCharacter().visible) << "no drop";

                // The child holds the key from the moment of the drop until it is lined up.
                const Sprite& target = w.Image4(ghost);
                Sprite& character = w.currentCharacter();
                const int savedBefore = w.savedCount;
                for (std::int64_t next = 0;
                     !(character.left >= target.left && character.left <= target.left + 700);
                     next = next == 0 ? kRepeatDelayMs : kRepeatEveryMs) {
                    game.clock.advance(next);
                    w.Form_KeyDown(character.left < target.left ? keys::kRight : keys::kLeft, 0);
                    ASSERT_LT(character.top, w.Image4(0).top + w.Image4(0).height / 2)
                        << "steering ended before it was lined up";
                }
                for (int ms = 0; ms < 120'000 && w.savedCount == savedBefore; ms += 20) {
                    game.clock.advance(20);
                }
                EXPECT_EQ(w.savedCount, savedBefore + 1);
            }
        }
    }
}

// Guards against practice started in the middle of a mode's fall leaving that fall's timer running:
// it would carry the session's fact down hidden from the parking place, and no drop would come.
TEST_F(Practice, startedDuringAModesFallDropsItsOwnFact) {
    for (auto startMode : {&GameWindow::Command1_Click, &GameWindow::Command2_Click}) {
        (window.*startMode)();
        ASSERT_TRUE(waitForDrop());
        // Far enough for the plane to be past the release, where only a parked character drops.
        ASSERT_TRUE(runUntil([this] { return window.Image2.left > 2000; }, 20'000));
        ASSERT_TRUE(falling());
        PracticeSession expected = sessionOf();
        window.startPractice(sessionOf());
        ASSERT_TRUE(waitForDrop());
        const Fact chosen = expected.next();
        EXPECT_EQ(dropNow(), (Drop{chosen.mode, chosen.number, chosen.operand}));
        EXPECT_LT(window.currentCharacter().top, 200) << "it fell from the parking place";
    }
}

// Guards against a session that never ends, or ends leaving the plane to fly on with nothing to
// drop, and a mode button that cannot take over afterwards.
TEST_F(Practice, anEndedSessionStopsThePlaneSmilesAndLetsTheModesGoOn) {
    window.startPractice(sessionOf({}, PracticeLimits{.facts = 3}));
    for (int fact = 0; fact < 3; ++fact) {
        ASSERT_TRUE(waitForDrop());
        playDrop(fact != 1);
    }
    runUntil([this] { return window.practiceSummary().has_value(); }, 60'000);
    const auto summary = window.practiceSummary();
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->saved, 2);
    EXPECT_EQ(summary->answered, 3);
    EXPECT_FALSE(window.Timer1.enabled() || window.Timer7.enabled());
    EXPECT_FALSE(window.Image2.visible);
    EXPECT_TRUE(window.Image16.visible);
    EXPECT_FALSE(window.Image13.visible);
    clock.advance(60'000);
    EXPECT_FALSE(falling());

    window.Command2_Click();
    EXPECT_FALSE(window.practising());
    EXPECT_FALSE(window.practiceSummary().has_value());
    EXPECT_TRUE(window.Timer7.enabled());
    ASSERT_TRUE(waitForDrop());
    EXPECT_GE(window.pieceIndex, std::stoi(window.Label13.caption)) << "the designed draw";
}

// The controls beside the game: T and the button start practice through the program's session,
// the operands refuse clicks in practice and say so, a mode button leaves it.
class PracticeControls : public Practice {
protected:
    SwitchableSound sound{[] { return nullptr; }, false};
    PlayerControls controls{window, clock, sound};
    int refused = 0;

    void SetUp() override {
        Practice::SetUp();
        controls.practiceSession = [this] { return std::optional(sessionOf()); };
        controls.operandRefused = [this] { ++refused; };
    }
};

TEST_F(PracticeControls, tStartsPracticeAndOperandClicksAreRefusedWhileItRuns) {
    controls.keyDown('T', 0);
    ASSERT_TRUE(window.practising());
    const std::string addend = window.Label3.caption;
    controls.clickOn(window.Label3);
    controls.clickOn(window.Label13);
    EXPECT_EQ(window.Label3.caption, addend);
    EXPECT_EQ(refused, 2);

    controls.command1Click();
    EXPECT_FALSE(window.practising());
    controls.clickOn(window.Label3);
    EXPECT_NE(window.Label3.caption, addend);
    EXPECT_EQ(refused, 2);
}

// Guards against a practice asked for before its session could be made starting over a mode the
// child chose meanwhile, or behind the picker while the game is paused.
TEST_F(PracticeControls, practiceAskedBeforeItsSessionStartsWhenReadyUnlessAModeCameFirst) {
    bool ready = false;
    controls.practiceSession = [this, &ready] {
        return ready ? std::optional(sessionOf()) : std::nullopt;
    };
    controls.practiceClick();
    EXPECT_TRUE(controls.practiceAsked());
    EXPECT_FALSE(window.practising());
    ready = true;
    controls.pause();
    controls.practiceReady();
    EXPECT_FALSE(window.practising()) << "started while paused";
    controls.resume();
    controls.practiceReady();
    EXPECT_TRUE(window.practising());
    EXPECT_FALSE(controls.practiceAsked());

    controls.command1Click();
    ready = false;
    controls.practiceClick();
    controls.command2Click();
    ready = true;
    controls.practiceReady();
    EXPECT_FALSE(window.practising()) << "practice took over the mode chosen after it";
    EXPECT_TRUE(window.Timer7.enabled());
}

// Guards against a child's change (F3) in practice falling back to a mode, or to the old session.
TEST_F(PracticeControls, anotherChildRestartsPracticeWithANewSession) {
    int made = 0;
    controls.practiceSession = [this, &made] {
        ++made;
        return std::optional(sessionOf());
    };
    controls.practiceClick();
    controls.restartMode();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(window.practising());
}

}  // namespace
}  // namespace kutyapik
