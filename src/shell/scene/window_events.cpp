/*
 * Hands window input on to the game: keys go to Form_KeyDown, clicks to the handler of the label
 * that was hit.
 */
#include "shell/scene/window_events.h"

namespace kutyapik {

void keyDown(GameWindow& game, int keyCode, int shift) { game.Form_KeyDown(keyCode, shift); }

void mouseDownOn(GameWindow& game, SceneObject& target) {
    (void)game;
    (void)target;
}

void mouseUpOn(GameWindow& game, SceneObject& target) {
    (void)game;
    (void)target;
}

void clickOn(GameWindow& game, SceneObject& target) {
    // Compares addresses, so the target must be the game's own label, not a copy.
    if (&target == &game.Label3) {
        game.Label3_Click();
    } else if (&target == &game.Label13) {
        game.Label13_Click();
    }
}

}  // namespace kutyapik
