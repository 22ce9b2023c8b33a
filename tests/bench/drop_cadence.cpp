#include "drop_cadence.h"

#include <optional>
#include <random>

#include "integer.h"
#include "kept_rows.h"
#include "recording_services.h"
#include "report_tallies.h"
#include "scripted_player.h"

namespace kutyapik::bench {
namespace {

using testing::GameFixture;

constexpr std::int64_t kLookEveryMs = 20;

// Steers as a child who knows every answer: sideways until the character stands over its ghost,
// then down onto it, one key held at a time.
class KeyHoldingPlayer {
public:
    KeyHoldingPlayer(GameFixture& game, PlayMode mode) : game_(game), mode_(mode) {}

    void look() {
        const std::optional<int> key = keyWanted();
        const std::int64_t now = game_.clock.now();
        if (key != held_) {
            held_ = key;
            if (key) {
                press(*key);
                nextRepeatMs_ = now + kKeyRepeatDelayMs;
            }
        } else if (held_ && now >= nextRepeatMs_) {
            press(*held_);
            nextRepeatMs_ += kKeyRepeatEveryMs;
        }
    }

private:
    bool subtracting() const { return mode_ == PlayMode::Subtraction; }

    // The answer the child works out; one with no ghost leaves only ghost 0 to catch it.
    int rightGhost() const {
        const GameWindow& w = game_.window;
        const Label& operand = subtracting() ? w.Label13 : w.Label3;
        const int value = integerFromText(operand.caption).value_or(0);
        const int answer = w.pieceIndex + (subtracting() ? -value : value);
        const int highest = subtracting() ? 20 : 18;
        return answer < 0 || answer > highest ? 0 : answer;
    }

    // Nothing when the character is out of the keys' reach or already on its ghost.
    std::optional<int> keyWanted() {
        GameWindow& w = game_.window;
        const Sprite& ghost0 = w.Image4(0);
        const Sprite& character = w.Image5(w.pieceIndex);
        const bool running = subtracting() ? w.Timer7.enabled() : w.Timer1.enabled();
        if (!running || !character.visible || character.top >= ghost0.top + ghost0.height / 2) {
            return std::nullopt;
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
        return std::nullopt;
    }

    void press(int key) { game_.window.Form_KeyDown(key, 0); }

    GameFixture& game_;
    PlayMode mode_;
    std::optional<int> held_;
    std::int64_t nextRepeatMs_ = 0;
};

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
    KeyHoldingPlayer player(game, mode);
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
            if (count.ended % operandEvery == 0) {
                const int current = subtracting ? game.window.subtrahend : game.window.addend;
                const int wanted = static_cast<int>(random() % static_cast<unsigned>(operands));
                for (int click = 0; click < (wanted - current + operands) % operands; ++click) {
                    subtracting ? game.window.Label13_Click() : game.window.Label3_Click();
                }
            }
        }
        player.look();
    }
    return count;
}

}  // namespace kutyapik::bench
