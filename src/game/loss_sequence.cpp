// One tick of the loss timer per lost character: the losing sound, the sad cloud, the count, and
// the character parked so that the plane can bring the next one.

#include "game_window.h"

namespace kutyapik {

void GameWindow::Timer6_Timer() {
    loseCharacter(additionMode_);
}

void GameWindow::Timer12_Timer() {
    loseCharacter(subtractionMode_);
}

void GameWindow::loseCharacter(const GameMode& mode) {
    services_.sound.playWave("sound\\Lose.wav");
    Image13.visible = true;
    Image16.visible = false;

    // The jaws move and vanish within this one tick, so the move itself is never seen.
    Sprite& character = currentCharacter();
    Image7.visible = true;
    Image7.left = character.left - character.width / 2;

    const Outcome outcome = flights_.steeredYet() ? Outcome::Missed : Outcome::NeverSteered;
    flights_.lost(factsOf(mode), clock_.now());
    practiceFactEnded(outcome);
    if (!practising()) {
        voice_.lostInMode(sumOf(mode));
    } else if (const std::optional<Reteaching> taught = reteaching()) {
        voice_.reteach(taught->fact);
    }
    tryAdd(lostCount, 1);  // at 32767 the count stays there, as the saved count does
    Label9.caption = decimalText(lostCount);
    Image3.visible = true;
    park(character);
    mode.lossTimer.setEnabled(false);
    Image7.visible = false;

    const float planeHalfGone = Picture1.width + Image2.width / 2;
    if (planeHalfGone <= Image2.left) {
        Image6.visible = false;
    }
    // In practice the sum lost stays in the side panel while it is taught again; the next comes
    // after.
    if (practising()) {
        if (reteaching()) {
            nextFactAfterReteaching_ = true;
        } else {
            bringNextFact();
        }
    }
}

}  // namespace kutyapik
