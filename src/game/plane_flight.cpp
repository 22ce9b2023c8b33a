// The plane crosses the field faster on every tick, lets the waiting character fall while it
// passes near the left edge, replaces a character saved or lost while it is over the middle, and
// is put back beyond the left edge once it has left the field, bringing the next character.

#include "game_window.h"

namespace kutyapik {

namespace {

// The plane's Left while it releases a waiting character, both ends included ...
constexpr float kReleaseFrom = 300;
constexpr float kReleaseTo = 1000;
// ... and while it drops a new one from under itself, both ends excluded.
constexpr float kMidFlightDropFrom = 1000;
constexpr float kMidFlightDropTo = 8000;

}  // namespace

void GameWindow::Timer1_Timer() {
    flyPlane(additionMode_);
}

void GameWindow::Timer7_Timer() {
    flyPlane(subtractionMode_);
}

// Every statement of a plane tick is skipped when it fails; the only ones that can are the Integer
// sums, which tryAdd then leaves undone.
void GameWindow::flyPlane(const GameMode& mode) {
    tryAdd(planeSpeed, planeStep);
    Image2.left = Image2.left + planeSpeed;

    const float flightEnd = Picture1.width + Image2.width;
    if (flightEnd < Image2.left) {
        startNewPass(mode);
    }
    releaseWaitingCharacter(mode);
    dropFromUnderThePlane(mode);
    // Last in the tick: the fact brought may run on the other mode's timers.
    bringNextFactAfterReteaching();
}

// The fall timer is left running: a character still falling goes on falling, now as the newly
// drawn (hidden) one.
void GameWindow::startNewPass(const GameMode& mode) {
    if (practising()) {
        practicePass();
        return;
    }
    // A character in the sea is still counted as lost by its loss timer.
    if (!flights_.sinking()) {
        flights_.replaced(clock_.now());
    }
    Image7.visible = false;
    currentCharacter().visible = false;
    Image2.left = 0 - Image2.width - kPutBackGap;

    (this->*mode.drawAtNewPass)();
    handOver();
    Sprite& next = currentCharacter();
    next.toolTipText = decimalText(pieceIndex);
    Image23.setPicture(next.picture);
    next.top = kParkingTop;
    next.left = kParkingLeft;

    planeSpeed = 0;
    pieceTop = 0;
    planeStep = 1;
    tryAdd(planeSpeed, planeStep);
    Image2.left = Image2.left + planeSpeed;
    fallStep = kDropFallStep;
    if (mode.fallTimer.enabled() && !flights_.following()) {
        flights_.begin(factsOf(mode), next.visible, clock_.now());
    }
}

// Repeated on every tick the plane spends in the window; only the first one changes anything.
// A character already saved into the boat is not taken out of it: its fall would start again at
// its ghost, count the save once more on every plane tick, and once the boat had carried it out
// of the ghost's reach drop the saved character into the sea.
void GameWindow::releaseWaitingCharacter(const GameMode& mode) {
    Sprite& character = currentCharacter();
    const bool ridingTheBoat = Image6.visible;
    if (Image2.left >= kReleaseFrom && Image2.left <= kReleaseTo && character.top < Image1.top &&
        !ridingTheBoat && !holdsTheNextDrop()) {
        const bool inSightAlready = character.visible && mode.fallTimer.enabled();
        fallStep = kDropFallStep;
        character.visible = true;
        mode.fallTimer.setEnabled(true);
        if (flights_.following()) {
            flights_.shown(clock_.now());
        } else {
            flights_.begin(factsOf(mode), true, clock_.now());
        }
        if (!inSightAlready) {
            announceDrop(mode);
        }
    }
}

// A character parked by a loss, by the end of a voyage or by a mode button is replaced at once.
void GameWindow::dropFromUnderThePlane(const GameMode& mode) {
    const Sprite& waiting = currentCharacter();
    const bool parked = waiting.left == kParkingLeft && waiting.top == kParkingTop;
    if (!(Image2.left > kMidFlightDropFrom && Image2.left < kMidFlightDropTo && parked) ||
        holdsTheNextDrop()) {
        return;
    }
    mode.fallTimer.setEnabled(false);
    if (practising()) {
        drawnNumber = pieceIndex;  // the fact the session chose, parked already
    } else {
        (this->*mode.drawForMidFlightDrop)();
    }
    handOver();
    Sprite& next = currentCharacter();
    next.toolTipText = decimalText(pieceIndex);
    Image23.setPicture(next.picture);
    pieceTop = 0;
    next.visible = true;
    // It hangs under the plane's left edge; the fall takes it over from pieceTop 0.
    next.left = Image2.left;
    mode.fallTimer.setEnabled(true);
    flights_.begin(factsOf(mode), true, clock_.now());
    announceDrop(mode);
}

}  // namespace kutyapik
