/*
 * Routes each mouse event by comparing the target's address with the game window's own objects, so
 * a target must be the object itself. One with no handler for that event is silently ignored. Key
 * presses pass on unfiltered.
 */
#include "window_events.h"

namespace kutyapik {

void keyDown(GameWindow& game, int keyCode, int shift) {
    game.Form_KeyDown(keyCode, shift);
}

void mouseDownOn(GameWindow& game, SceneObject& target) {
    if (&target == &game.Image20) {
        game.Image20_MouseDown();
    } else if (&target == &game.Image18) {
        game.Image18_MouseDown();
    }
}

void mouseUpOn(GameWindow& game, SceneObject& target) {
    if (&target == &game.Image20) {
        game.Image20_MouseUp();
    } else if (&target == &game.Image18) {
        game.Image18_MouseUp();
    }
}

void clickOn(GameWindow& game, SceneObject& target) {
    if (&target == &game.Label3) {
        game.Label3_Click();
    } else if (&target == &game.Label13) {
        game.Label13_Click();
    } else if (&target == &game.Image25) {
        game.Image25_Click();
    }
}

}  // namespace kutyapik
