#include "drop_cadence.h"

#include <functional>
#include <limits>
#include <random>

#include "fact_book.h"
#include "integer.h"
#include "kept_rows.h"
#include "practice_session.h"
#include "recording_services.h"
#include "report_tallies.h"
#include "scripted_player.h"

namespace kutyapik::bench {
namespace {

using testing::GameFixture;

constexpr std::int64_t kLookEveryMs = 20;
constexpr int kNoKey = 0;

// Steers as a child who knows every answer: sideways until the character stands over its ghost,
// then down onto it, one key held at a time.
class KeyHoldingPlayer {
public:
    explicit KeyHoldingPlayer(GameFixture& game) : game_(game) {}

    void look() {
        const int key = keyWanted();
        const std::int64_t now = game_.clock.now();
        if (key != held_) {
            held_ = key;
            if (key != kNoKey) {
                press(key);
                nextRepeatMs_ = now + kKeyRepeatDelayMs;
            }
        } else if (held_ != kNoKey && now >= nextRepeatMs_) {
            press(held_);
            nextRepeatMs_ += kKeyRepeatEveryMs;
        }
    }

private:
    // Practice runs each fact on the timers of its mode.
    bool subtracting() const { return game_.window.Timer7.enabled(); }

    // The answer the child works out; one with no ghost leaves only ghost 0 to catch it.
    int rightGhost() const {
        const GameWindow& w = game_.window;
        const Label& operand = subtracting() ? w.Label13 : w.Label3;
        const int value = integerFromText(operand.caption).value_or(0);
        const int answer = w.pieceIndex + (subtracting() ? -value : value);
        const int highest = subtracting() ? 20 : 18;
        return answer < 0 || answer > highest ? 0 : answer;
    }

    // No key when the character is out of the keys' reach or already on its ghost.
    int keyWanted() {
        GameWindow& w = game_.window;
        const Sprite& ghost0 = w.Image4(0);
        const Sprite& character = w.Image5(w.pieceIndex);
        const bool running = w.Timer1.enabled() || w.Timer7.enabled();
        if (!running || !character.visible || character.top >= ghost0.top + ghost0.height / 2) {
            return kNoKey;
        }
        const Sprite& ghost = w.Image4(rightGhost());
        // Keys move the character 20 twips: within 10 of the ghost's left edge is over it.
        if (character.left < ghost.left - 10) {
            return testing::kKeyRight;
        }
        if (character.left > ghost.left + 10) {
            return testing::kKeyLeft;
        }
        if (character.top < ghost.top) {
            return testing::kKeyDown;
        }
        return kNoKey;
    }

    void press(int key) { game_.window.Form_KeyDown(key, 0); }

    GameFixture& game_;
    int held_ = kNoKey;
    std::int64_t nextRepeatMs_ = 0;
};

// Plays on for `playMs`, calling `afterEnded` with the count of characters ended so far after
// each one.
DropCount play(GameFixture& game, const testing::KeptRows& rows, std::int64_t playMs,
               const std::function<void(int)>& afterEnded) {
    KeyHoldingPlayer player(game);
    DropCount count;
    std::size_t rowsSeen = 0;
    for (std::int64_t played = 0; played < playMs; played += kLookEveryMs) {
        game.clock.advance(kLookEveryMs);
        for (; rowsSeen < rows.rows.size(); ++rowsSeen) {
            const CharacterRow& row = rows.rows[rowsSeen];
            if (!endedOnItsSum(row)) {
                ++count.replaced;
                continue;
            }
            ++count.ended;
            count.saved += row.outcome == Outcome::Saved ? 1 : 0;
            afterEnded(count.ended);
        }
        player.look();
    }
    return count;
}

}  // namespace

DropCount playTheDesignedGame(PlayMode mode, std::int64_t playMs, int operandEvery,
                              std::uint64_t seed) {
    GameFixture game;
    testing::KeptRows rows;
    game.window.recordPlayTo(rows);
    game.window.Form_Load();
    const bool subtracting = mode == PlayMode::Subtraction;
    subtracting ? game.window.Command2_Click() : game.window.Command1_Click();

    std::mt19937_64 random(seed);
    const int operands = subtracting ? 21 : 10;
    return play(game, rows, playMs, [&](int ended) {
        if (ended % operandEvery != 0) {
            return;
        }
        const int current = subtracting ? game.window.subtrahend : game.window.addend;
        const int wanted = static_cast<int>(random() % static_cast<unsigned>(operands));
        for (int click = 0; click < (wanted - current + operands) % operands; ++click) {
            subtracting ? game.window.Label13_Click() : game.window.Label3_Click();
        }
    });
}

DropCount playPracticeInTheGame(std::int64_t playMs, std::uint64_t seed) {
    GameFixture game;
    testing::KeptRows rows;
    game.window.recordPlayTo(rows);
    game.window.Form_Load();
    // No limit of facts: the ten minutes end it.
    PracticeLimits limits;
    limits.facts = std::numeric_limits<int>::max();
    limits.playMs = playMs;
    game.window.startPractice(PracticeSession(FactBook{}, 0, game.clock.now(), seed, limits));
    return play(game, rows, playMs, [](int) {});
}

}  // namespace kutyapik::bench
