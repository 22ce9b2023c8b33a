// The record of play on the virtual clock: every character that falls ends as exactly one row
// that says what happened to it, and the rows agree with the counters on the screen.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kept_rows.h"
#include "recording_services.h"
#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::KeptRows;
using testing::kKeyDown;
using testing::kKeyLeft;
using testing::kKeyRight;
using testing::kKeyUp;
using testing::ScriptedPlayer;

// The random value that draws `number` out of 0..9.
float drawing(int number) {
    return (static_cast<float>(number) + 0.5f) / 10.0f;
}

class RecordOfPlayTest : public ::testing::Test, public testing::GameFixture {
protected:
    RecordOfPlayTest() {
        window.recordPlayTo(kept);
        window.Form_Load();
    }

    // Moves the clock one millisecond at a time until `done` holds; false after `limitMs`.
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs = 120'000) {
        for (std::int64_t ms = 0; ms < limitMs; ++ms) {
            if (done()) {
                return true;
            }
            clock.advance(1);
        }
        return done();
    }

    // Starts addition with `number` as the first character and waits for its release; the time
    // of the release.
    std::int64_t releaseInAddition(int number) {
        random.queued = {drawing(number)};
        window.Command1_Click();
        EXPECT_TRUE(runUntil([this] { return window.currentCharacter().visible; }));
        return clock.now();
    }

    bool ended() const { return window.savedCount + window.lostCount > ends_; }
    void countEnds() { ends_ = window.savedCount + window.lostCount; }

    void press(int keyCode, int times) {
        for (int n = 0; n < times; ++n) {
            window.Form_KeyDown(keyCode, 0);
        }
    }

    CharacterRow additionRow(int number, Outcome outcome) const {
        CharacterRow row;
        row.mode = PlayMode::Addition;
        row.operand = 1;
        row.number = number;
        row.answer = number + 1;
        row.outcome = outcome;
        return row;
    }

    KeptRows kept;

private:
    int ends_ = 0;
};

// Guards against a loss recorded as a miss, at the wrong ghost, or with the wrong time.
TEST_F(RecordOfPlayTest, aCharacterNeverTouchedEndsAsNeverSteeredOverTheGhostItSankThrough) {
    const std::int64_t released = releaseInAddition(3);
    ASSERT_TRUE(runUntil([this] { return window.lostCount == 1; }));

    CharacterRow expected = additionRow(3, Outcome::NeverSteered);
    expected.ghostPassed = 0;  // it falls straight down from the parking place, over ghost 0
    expected.flightMs = clock.now() - released;
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0], expected);
}

// The child's answer is the ghost the character sank through, not the one that was right.
TEST_F(RecordOfPlayTest, aCharacterSteeredOntoAWrongGhostEndsAsMissedWithThatGhost) {
    const std::int64_t released = releaseInAddition(3);
    press(kKeyRight, 97);  // from Left 720 to 2660, over ghost 2 at 2666
    ASSERT_TRUE(runUntil([this] { return window.lostCount == 1; }));

    CharacterRow expected = additionRow(3, Outcome::Missed);
    expected.ghostPassed = 2;
    expected.steered = true;
    expected.flightMs = clock.now() - released;
    expected.answerMs = 0;  // the keys came as it was released
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0], expected);
}

TEST_F(RecordOfPlayTest, aCharacterCaughtByTheRightGhostEndsAsSavedAtTheCatch) {
    const std::int64_t released = releaseInAddition(3);
    press(kKeyRight, 207);  // from Left 720 to 4860, onto ghost 4 at 4852
    ASSERT_TRUE(runUntil([this] { return window.savedCount == 1; }));

    CharacterRow expected = additionRow(3, Outcome::Saved);
    expected.steered = true;
    expected.flightMs = clock.now() - released;
    expected.answerMs = 0;
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0], expected);
}

// The time to answer is the child's thinking, not the fall's: it runs from the moment the
// character can be seen to the first key that takes it towards where it ends, so a child who sets
// off the wrong way and turns has answered when turning.
struct AnswerTimeCase {
    const char* what;
    std::vector<std::pair<std::int64_t, std::pair<int, int>>> keys;  // after ms: key, times
    std::optional<std::int64_t> answerMs;
};

class AnswerTimeTest : public RecordOfPlayTest,
                       public ::testing::WithParamInterface<AnswerTimeCase> {};

TEST_P(AnswerTimeTest, runsToTheFirstKeyTowardsWhereTheCharacterEnds) {
    releaseInAddition(3);
    for (const auto& [afterMs, key] : GetParam().keys) {
        clock.advance(afterMs);
        press(key.first, key.second);
    }
    ASSERT_TRUE(runUntil([this] { return ended(); }));
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0].answerMs, GetParam().answerMs);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerTimeTest,
    ::testing::Values(
        AnswerTimeCase{"straight to ghost 4", {{1200, {kKeyRight, 207}}}, 1200},
        AnswerTimeCase{"the wrong way first, then back past the start",
                       {{500, {kKeyLeft, 5}}, {1000, {kKeyRight, 212}}},
                       1500},
        AnswerTimeCase{"onto ghost 4, past it, and back",
                       {{300, {kKeyRight, 220}}, {700, {kKeyLeft, 13}}},
                       300},
        AnswerTimeCase{"only lifted, never towards anything", {{800, {kKeyUp, 3}}}, std::nullopt},
        AnswerTimeCase{"already over ghost 0, and hurried down", {{2000, {kKeyDown, 2}}}, 2000}),
    [](const ::testing::TestParamInfo<AnswerTimeCase>& param) {
        std::string name;
        for (const char* c = param.param.what; *c != 0; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

// A character held up until the plane comes round again is replaced, and the hidden one the new
// pass drew falls in its place: both are rows, the second marked as never seen.
TEST_F(RecordOfPlayTest, aNewPassReplacesTheFallingCharacterAndTheHiddenOneFallsOnRecord) {
    const std::int64_t released = releaseInAddition(3);
    const float passStart = window.Image2.left;
    while (window.Image2.left >= passStart) {  // the plane is put back at the left
        clock.advance(20);
        while (window.currentCharacter().top > 500) {
            press(kKeyUp, 1);
        }
    }
    ASSERT_EQ(kept.rows.size(), 1u);
    CharacterRow replaced = additionRow(3, Outcome::Replaced);
    replaced.steered = true;
    replaced.flightMs = clock.now() - released;
    EXPECT_EQ(kept.rows[0], replaced);

    const int hidden = window.pieceIndex;
    const std::int64_t hiddenFrom = clock.now();
    ASSERT_TRUE(window.Timer2.enabled());
    ASSERT_FALSE(window.currentCharacter().visible);
    ASSERT_TRUE(runUntil([this] { return ended(); }));
    ASSERT_EQ(kept.rows.size(), 2u);
    const CharacterRow& row = kept.rows[1];
    EXPECT_EQ(row.number, hidden);
    EXPECT_FALSE(row.seen);
    EXPECT_FALSE(row.steered);
    EXPECT_EQ(row.outcome, window.savedCount == 1 ? Outcome::Saved : Outcome::NeverSteered);
    EXPECT_EQ(row.flightMs, clock.now() - hiddenFrom);
}

// Switching modes mid-fall ends the falling character as replaced; the addition button, which
// leaves the fall timer running, starts the newly drawn character's hidden fall at once.
TEST_F(RecordOfPlayTest, aModeButtonPressedMidFallReplacesTheFallingCharacter) {
    const std::int64_t released = releaseInAddition(3);
    // Past the release window, so that the plane does not show the next character.
    ASSERT_TRUE(runUntil([this] { return window.Image2.left > 1000; }));
    random.queued = {drawing(5)};
    window.Command1_Click();
    ASSERT_EQ(kept.rows.size(), 1u);
    CharacterRow replaced = additionRow(3, Outcome::Replaced);
    replaced.flightMs = clock.now() - released;
    EXPECT_EQ(kept.rows[0], replaced);

    clock.advance(500);
    window.Command2_Click();  // stops the addition fall: the hidden 5 is replaced too
    ASSERT_EQ(kept.rows.size(), 2u);
    CharacterRow hidden = additionRow(5, Outcome::Replaced);
    hidden.seen = false;
    hidden.flightMs = 500;
    EXPECT_EQ(kept.rows[1], hidden);

    window.Command2_Click();  // nothing falls: nothing to replace
    EXPECT_EQ(kept.rows.size(), 2u);
}

// The count of saved and lost rows is the count on the screen, and the rows carry the number and
// the right answer the player saw, in the order the falls ended.
class RecordOfWholeGame : public RecordOfPlayTest,
                          public ::testing::WithParamInterface<ScriptedPlayer::Style> {};

TEST_P(RecordOfWholeGame, rowsAgreeWithTheCountersAndWithWhatThePlayerSaw) {
    ScriptedPlayer player(*this, GetParam());
    window.Command1_Click();
    player.play(15 * 60'000);
    window.Label13_Click();  // subtrahend 2
    window.Command2_Click();
    player.play(15 * 60'000);

    int saved = 0;
    int lost = 0;
    std::vector<CharacterRow> ended;
    for (const CharacterRow& row : kept.rows) {
        saved += row.outcome == Outcome::Saved;
        lost += row.outcome == Outcome::Missed || row.outcome == Outcome::NeverSteered;
        if (row.outcome != Outcome::Replaced) {
            ended.push_back(row);
        }
    }
    EXPECT_EQ(saved, window.savedCount);
    EXPECT_EQ(lost, window.lostCount);
    ASSERT_GT(saved + lost, 40);

    const auto& falls = player.record().falls;
    ASSERT_EQ(falls.size(), ended.size());
    for (std::size_t n = 0; n < falls.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ended[n].number, falls[n].number);
        EXPECT_EQ(ended[n].answer, falls[n].rightGhost);
        EXPECT_EQ(ended[n].outcome == Outcome::Saved, falls[n].saved);
        EXPECT_EQ(ended[n].steered,
                  GetParam() == ScriptedPlayer::Style::SteersOntoTheRightGhost && ended[n].seen);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, RecordOfWholeGame,
                         ::testing::Values(ScriptedPlayer::Style::SteersOntoTheRightGhost,
                                           ScriptedPlayer::Style::NeverTouchesAKey));

}  // namespace
}  // namespace kutyapik
