#include <gtest/gtest.h>

#include <string>

#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::PlayRecord;
using testing::ScriptedPlayer;
using testing::WatchedFall;

constexpr std::int64_t kThirtyMinutes = 30 * 60 * 1000;
// The child picks a new operand every few minutes, so the game visits most ghosts of both rows.
constexpr int kExercises = 10;
// One pass of the built-in plane: 173 ticks of 400 ms.
constexpr std::int64_t kPassMs = 173 * 400;

enum class Mode { Addition, Subtraction };

std::string nameOf(Mode mode) {
    return mode == Mode::Addition ? "addition" : "subtraction";
}

class WholeGame : public ::testing::TestWithParam<Mode>, protected GameFixture {
protected:
    void startTheGame() {
        window.Form_Load();
        GetParam() == Mode::Addition ? window.Command1_Click() : window.Command2_Click();
    }

    // Half an hour of play, with a click on the operand between exercises.
    const PlayRecord& playHalfAnHour(ScriptedPlayer& player) {
        for (int exercise = 0; exercise < kExercises; ++exercise) {
            if (exercise > 0) {
                GetParam() == Mode::Addition ? window.Label3_Click() : window.Label13_Click();
            }
            player.play(kThirtyMinutes / kExercises);
        }
        return player.record();
    }

    // What the counters show must be what was heard, and every index must name a sprite.
    void expectCountersAndIndicesAgreeWith(const PlayRecord& record) {
        EXPECT_EQ(window.savedCount, record.saves);
        EXPECT_EQ(window.lostCount, record.losses);
        EXPECT_EQ(window.Label7.caption, std::to_string(record.saves));
        EXPECT_EQ(window.Label9.caption, std::to_string(record.losses));
        EXPECT_EQ(record.otherSounds, 0);
        EXPECT_GE(record.lowestIndex, 0);
        EXPECT_LE(record.highestIndex, 20);
    }
};

bool fellWithinItsGhostsReach(const GameWindow& w, const WatchedFall& fall) {
    const Sprite& ghost = w.Image4(fall.rightGhost);
    return ghost.left - 100 <= fall.left && fall.left <= ghost.left + 800;
}

// Guards against characters that slip through a correct answer, stuck or lost turns of the plane,
// and counters that drift from what happened, over a long game.
TEST_P(WholeGame, aPlayerWhoSteersEveryCharacterOntoItsGhostSavesAllItSees) {
    startTheGame();
    ScriptedPlayer player(*this, ScriptedPlayer::Style::SteersOntoTheRightGhost);

    const PlayRecord& record = playHalfAnHour(player);

    expectCountersAndIndicesAgreeWith(record);
    EXPECT_EQ(record.losses, 0);
    EXPECT_EQ(record.saves, record.charactersSeen);
    EXPECT_GE(record.passes, kThirtyMinutes / kPassMs);
    EXPECT_GE(record.saves, record.passes);  // at least the character released on each pass
    for (const WatchedFall& fall : record.falls) {
        EXPECT_TRUE(fall.saved) << nameOf(GetParam()) << " character " << fall.number;
    }
}

// Without a key every fall ends where the drop left it: saved only when it came down inside the
// right ghost's reach, lost otherwise. Guards against catches by the wrong ghost and against a
// falling character that never ends its fall.
TEST_P(WholeGame, aPlayerWhoNeverTouchesAKeyLosesEveryCharacterNotDroppedOverItsGhost) {
    startTheGame();
    ScriptedPlayer player(*this, ScriptedPlayer::Style::NeverTouchesAKey);

    const PlayRecord& record = playHalfAnHour(player);

    expectCountersAndIndicesAgreeWith(record);
    EXPECT_EQ(record.keysPressed, 0);
    EXPECT_GE(record.passes, kThirtyMinutes / kPassMs);
    EXPECT_GT(record.losses, record.saves);
    ASSERT_EQ(record.falls.size(), static_cast<std::size_t>(record.saves + record.losses));
    for (const WatchedFall& fall : record.falls) {
        EXPECT_EQ(fall.saved, fellWithinItsGhostsReach(window, fall))
            << nameOf(GetParam()) << " character " << fall.number << " for ghost "
            << fall.rightGhost << " at left " << fall.left;
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, WholeGame, ::testing::Values(Mode::Addition, Mode::Subtraction),
                         [](const auto& caseInfo) { return nameOf(caseInfo.param); });

}  // namespace
}  // namespace kutyapik
