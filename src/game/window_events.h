#pragma once

// Hands the mouse events on the window's labels and sprites to their handlers, as the forms
// runtime did: MouseDown and MouseUp to the object that had the press, Click when the button came
// up over the object it went down on.

#include "game_window.h"

namespace kutyapik {

// A key press, with its Windows key code and modifier state, for the window's key handler.
void keyDown(GameWindow& game, int keyCode, int shift);

void mouseDownOn(GameWindow& game, SceneObject& target);
void mouseUpOn(GameWindow& game, SceneObject& target);
void clickOn(GameWindow& game, SceneObject& target);

}  // namespace kutyapik
