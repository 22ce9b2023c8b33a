// The child steers the falling character with the arrow keys, 20 twips a key press, until its top
// reaches the middle of ghost 0's row; from there the fall alone decides.

#include <algorithm>
#include <limits>
#include <optional>

#include "game_window.h"
#include "key_codes.h"

namespace kutyapik {

namespace {

constexpr float kSteeringStep = 20;

// pieceTop keeps the character's top as an Integer; a lift beyond what it can hold stops at the
// limit instead of leaving the sprite where no later fall tick could follow it.
float withinPieceTopRange(float top) {
    return std::clamp(top, static_cast<float>(std::numeric_limits<Integer>::min()),
                      static_cast<float>(std::numeric_limits<Integer>::max()));
}

}  // namespace

// Both modes' blocks run, addition first; a mode button never leaves both plane timers enabled, so
// at most one of them passes its guard.
void GameWindow::Form_KeyDown(int keyCode, int /*shift*/) {
    steer(additionMode_, keyCode);
    steer(subtractionMode_, keyCode);
}

void GameWindow::steer(const GameMode& mode, int keyCode) {
    // Every character is measured against ghost 0, whatever ghost is its right answer.
    const Sprite& ghost0 = Image4(0);
    Sprite& character = currentCharacter();
    const float steeringLine = ghost0.height / 2 + ghost0.top;
    if (!(steeringLine > character.top && character.visible && mode.planeTimer.enabled())) {
        return;
    }

    const float leftBefore = character.left;
    std::optional<SteerDirection> moved;
    switch (keyCode) {
        case keys::kRight:
            character.left = character.left + kSteeringStep;
            mode.fallTimer.setEnabled(false);
            moved = SteerDirection::Right;
            break;
        case keys::kLeft:
            character.left = character.left - kSteeringStep;
            mode.fallTimer.setEnabled(false);
            moved = SteerDirection::Left;
            break;
        case keys::kUp:
        case keys::kDown: {
            const float move = keyCode == keys::kUp ? -kSteeringStep : kSteeringStep;
            moved = keyCode == keys::kUp ? SteerDirection::Up : SteerDirection::Down;
            character.top = withinPieceTopRange(character.top + move);
            mode.fallTimer.setEnabled(false);
            if (const auto top = roundToInteger(character.top)) {
                pieceTop = *top;  // the next fall tick carries on from here
            }
            break;
        }
        default:
            break;
    }
    if (moved) {
        flights_.steered(*moved, leftBefore, character.left, clock_.now());
    }
    // Every accepted key, arrow or not, gives the child one full fall interval from now. The forms
    // runtime restarted a timer's countdown whenever Enabled was set to true; our timers keep
    // counting when enabled again, so the countdown is restarted here in so many words.
    mode.fallTimer.setEnabled(false);
    mode.fallTimer.setEnabled(true);
}

}  // namespace kutyapik
