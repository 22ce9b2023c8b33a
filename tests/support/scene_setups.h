#pragma once

// Small set-ups of the game window that several tests start from.

#include <string>

#include "game_window.h"

namespace kutyapik::testing {

// Makes `number` the current character, shown and falling with its top at `top` and the fall
// step's record of it in step; the next fall tick moves it on by fallStep.
inline Sprite& makeFalling(GameWindow& w, int number, float left, Integer top) {
    w.Label2.caption = std::to_string(number);
    w.pieceIndex = static_cast<Integer>(number);
    Sprite& character = w.Image5(number);
    character.visible = true;
    character.left = left;
    character.top = top;
    w.pieceTop = top;
    w.fallStep = 5;
    return character;
}

// Seats the current character in the boat at `boatLeft`, as a save leaves them.
inline Sprite& seatInBoat(GameWindow& w, int number, float boatLeft) {
    Sprite& character = makeFalling(w, number, boatLeft + 50, 0);
    w.Image6.visible = true;
    w.Image6.left = boatLeft;
    character.top = w.Image6.top + 250;
    return character;
}

// Puts the plane where the next plane tick, which first adds the grown speed, leaves its Left at
// `left`.
inline void planeNextAt(GameWindow& w, float left) {
    w.Image2.left = left - static_cast<float>(w.planeSpeed + w.planeStep);
}

}  // namespace kutyapik::testing
