// Every 20 ms the falling character sinks, the ghost with the right answer is worked out afresh
// from Label2 and the operand's caption, and only that ghost may catch it. A catch seats the
// character in the boat; a character that reaches the sea goes to the loss timer.

#include "game_window.h"

#include <cmath>

namespace kutyapik {

namespace {

// Extra sink per tick below the middle of ghost 0, and once the plane has left the field.
constexpr int kFasterFall = 15;
constexpr int kPlaneGoneFall = 100;
// Ghosts 0..9 form one row, 10..20 the other; only the row holding the right answer shows.
constexpr int kFirstGhostOfUpperRow = 10;
// The catch window around the target's top-left corner. It reaches further right than left.
constexpr float kCatchReachLeft = 100;
constexpr float kCatchReachRight = 800;
constexpr float kCatchDepth = 750;
// Where a saved character sits in the boat, from the boat's top-left corner.
constexpr float kSeatDown = 250;
constexpr float kSeatRight = 50;
// How close to the sea's surface the jaws rise, and the character is lost.
constexpr float kJawsRiseAbove = 140;
constexpr float kLostAbove = 50;

bool withinCatchWindow(const Sprite& target, const Sprite& character) {
    return target.left - kCatchReachLeft <= character.left &&
           character.left <= target.left + kCatchReachRight && target.top <= character.top &&
           character.top <= target.top + kCatchDepth;
}

}  // namespace

void GameWindow::Timer2_Timer() {
    fallAndCatch(additionMode_);
}

void GameWindow::Timer8_Timer() {
    fallAndCatch(subtractionMode_);
}

// Every statement of a fall tick is skipped when it fails: an Integer sum that would overflow is
// left undone and the tick goes on.
void GameWindow::fallAndCatch(const GameMode& mode) {
    tryAdd(pieceTop, fallThisTick());
    currentCharacter().top = pieceTop;
    // The same line as the steering guard's: below it the character is out of the child's hands.
    const Sprite& ghost0 = Image4(0);
    if (ghost0.top + ghost0.height / 2 < currentCharacter().top) {
        tryAdd(pieceTop, fallStep + kFasterFall);
    }
    const float fieldRightEdge = Picture1.left + Picture1.width;  // window twips
    if (fieldRightEdge <= Image2.left && !practising()) {
        tryAdd(pieceTop, fallStep + kPlaneGoneFall);
    }

    if (const auto number = characterNumberShown()) {
        pieceIndex = *number;
    }
    if (const auto answer = rightGhost(mode, pieceIndex)) {
        ghostIndex = *answer;
    }
    showGhostRowOf(ghostIndex);

    Sprite& character = currentCharacter();
    flights_.judged(factsOf(mode).operand, ghostIndex);
    if (ghost0.top + ghost0.height / 2 < character.top) {
        flights_.passedGhostRow(ghostUnder(character));
    }
    Sprite& target = Image4(ghostIndex);
    Picture1.order.bringToFront(Image1);
    Picture1.order.sendToBack(target);

    if (withinCatchWindow(target, character)) {
        saveCharacter(mode, character);
    }
    if (target.top + target.height <= character.top && !Image6.visible) {
        Image3.visible = false;  // the crocodile slips away once the character is past its ghost
    }
    if (Image1.top - kJawsRiseAbove <= character.top) {
        Image7.left = character.left;
        Image7.visible = true;
    }
    if (Image1.top - kLostAbove <= character.top) {
        mode.lossTimer.setEnabled(true);
        mode.fallTimer.setEnabled(false);
        flights_.reachedTheSea();
    }
}

std::optional<Integer> GameWindow::rightGhost(const GameMode& mode, Integer number) const {
    const auto operand = integerFromText(mode.operandLabel.caption);
    if (!operand) {
        return std::nullopt;
    }
    const auto answer = checkedSum(number, mode.operandSign * *operand);
    if (!answer) {
        return std::nullopt;
    }
    // In play only a subtrahend raised above the falling character's number trips this. An
    // addition answer is never negative, so one guard serves both modes and keeps every index
    // inside Image4.
    if (*answer < 0 || *answer > mode.highestAnswer) {
        return Integer{0};
    }
    return answer;
}

std::optional<int> GameWindow::ghostUnder(const Sprite& character) const {
    const float middle = character.left + character.width / 2;
    std::optional<int> nearest;
    float nearestDistance = 0;
    for (int n = 0; n < Image4.count(); ++n) {
        const Sprite& ghost = Image4(n);
        const float distance = std::abs(ghost.left + ghost.width / 2 - middle);
        const bool overlaps = distance < (ghost.width + character.width) / 2;
        if (ghost.visible && overlaps && (!nearest || distance < nearestDistance)) {
            nearest = n;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GameWindow::showGhostRowOf(int ghost) {
    const bool upperRow = ghost >= kFirstGhostOfUpperRow;
    for (int n = 0; n < Image4.count(); ++n) {
        Image4(n).visible = (n >= kFirstGhostOfUpperRow) == upperRow;
    }
}

// The rest of the fall tick still runs after a save and sees the character in the boat.
void GameWindow::saveCharacter(const GameMode& mode, Sprite& character) {
    (this->*mode.playSaveSound)();
    Image6.visible = true;
    Image6.left = character.left;
    Image13.visible = false;
    Image16.visible = true;
    mode.fallTimer.setEnabled(false);
    character.top = Image6.top + kSeatDown;
    character.left = Image6.left + kSeatRight;
    mode.boatTimer.setEnabled(true);
    flights_.saved(factsOf(mode), clock_.now());
    practiceFactEnded(Outcome::Saved);
    voice_.saved();
    tryAdd(savedCount, 1);  // at 32767 the count stays there and the label shows it again
    Label7.caption = decimalText(savedCount);
}

void GameWindow::playAdditionSaveSound() {
    soundPath = "sound\\spas.mp3";
    services_.sound.executeMediaCommand("play \"" + soundPath + "\"");
}

void GameWindow::playSubtractionSaveSound() {
    services_.sound.playWave("sound\\win.wav");
}

}  // namespace kutyapik
