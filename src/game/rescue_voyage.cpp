// The boat carries a saved character off to the right at the plane's current speed and parks it
// once out of the field, which lets the plane bring the next one.

#include "game_window.h"

#include <algorithm>

namespace kutyapik {

namespace {

// Extra sail per tick once the plane's right edge has reached the field's right edge.
constexpr float kHurry = 200;

}  // namespace

void GameWindow::Timer3_Timer() {
    sailBoat(additionMode_);
}

void GameWindow::Timer9_Timer() {
    sailBoat(subtractionMode_);
}

// Moves whichever character pieceIndex names now: a new pass during the voyage hid the saved one
// and drew the next, and that one sails on.
void GameWindow::sailBoat(const GameMode& mode) {
    Image3.visible = true;
    const Integer speed = practising() ? std::max(planeSpeed, kPracticeBoatSpeed) : planeSpeed;
    Image6.left = Image6.left + speed;
    currentCharacter().left = currentCharacter().left + speed;

    if (Image6.left > Picture1.width) {
        park(currentCharacter());
        Image6.visible = false;
        mode.boatTimer.setEnabled(false);
    }
    // Tested after the end of the voyage on the same tick, so they may move or park the character
    // that was just parked; the boat timer is left to the end test above.
    const float planeAtRightEdge = Picture1.width - Image2.width;
    if (Image2.left >= planeAtRightEdge) {
        Image6.left = Image6.left + planeSpeed + kHurry;
        currentCharacter().left = currentCharacter().left + planeSpeed + kHurry;
    }
    const float planeHalfGone = Picture1.width + Image2.width / 2;
    if (Image2.left >= planeHalfGone) {
        Image6.visible = false;
        park(currentCharacter());
    }
    // In practice a voyage that has ended leaves its character parked, whatever the plane did
    // on this tick, and the next fact takes its place.
    if (practising() && (!mode.boatTimer.enabled() || !Image6.visible)) {
        park(currentCharacter());
        Image6.visible = false;
        mode.boatTimer.setEnabled(false);
        bringNextFact();
    }
}

}  // namespace kutyapik
