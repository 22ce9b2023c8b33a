#include "shell/scene/window_events.h"

namespace kutyapik {

void keyDown(GameWindow& game, int keyCode, int shift) {
    (void)game;
    (void)keyCode;
    (void)shift;
}

void mouseDownOn(GameWindow& game, SceneObject& target) {
    (void)game;
    (void)target;
}

void mouseUpOn(GameWindow& game, SceneObject& target) {
    (void)game;
    (void)target;
}

void clickOn(GameWindow& game, SceneObject& target) {
    (void)game;
    (void)target;
}

}  // namespace kutyapik
