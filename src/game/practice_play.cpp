// Practice runs on the timers of the two modes: each fact the session chooses is parked for the
// plane on its own mode's timers, with its operand shown where the child would have chosen it.
// Where a mode's handler would rush the child (a fast fall once the plane has gone, a new pass
// taking the place of a falling character) practice holds back, and a lost character's sum stays
// shown, its answer with it, before the next one drops.

#include "game_window.h"

#include <algorithm>

namespace kutyapik {

void GameWindow::startPractice(PracticeSession session) {
    practice_ = std::move(session);
    practiceEnded_ = false;
    nextFactAfterReteaching_ = false;
    reteaching_.reset();
    reteachingUntilMs_ = 0;
    Label10.visible = false;
    Image2.visible = true;
    // A plane still coming in from the left (as before any mode) comes at practice's pace.
    if (Image2.left < 0) {
        planeSpeed = std::max(planeSpeed, kPracticeReturnSpeed);
    }
    flights_.replaced(clock_.now());
    voice_.modeStarted(Guidance::Practice);
    bringNextFact(true);
}

void GameWindow::bringNextFactAfterReteaching() {
    if (practice_ && nextFactAfterReteaching_ && clock_.now() >= reteachingUntilMs_) {
        nextFactAfterReteaching_ = false;
        bringNextFact();
    }
}

std::optional<GameWindow::Reteaching> GameWindow::reteaching() const {
    if (!practice_ || clock_.now() >= reteachingUntilMs_) {
        return std::nullopt;
    }
    return reteaching_;
}

std::optional<GameWindow::PracticeSummary> GameWindow::practiceSummary() const {
    if (!practice_ || !practiceEnded_) {
        return std::nullopt;
    }
    return PracticeSummary{.saved = practice_->savedCount(),
                           .answered = practice_->answeredCount()};
}

const GameMode& GameWindow::modeOf(PlayMode kind) const {
    return kind == PlayMode::Addition ? additionMode_ : subtractionMode_;
}

void GameWindow::runPracticeOn(const GameMode& mode) {
    const GameMode& other =
        modeOf(mode.kind == PlayMode::Addition ? PlayMode::Subtraction : PlayMode::Addition);
    for (Timer* timer : {&other.planeTimer, &other.fallTimer, &other.boatTimer, &other.lossTimer,
                         &mode.fallTimer, &mode.boatTimer, &mode.lossTimer}) {
        timer->setEnabled(false);
    }
    mode.planeTimer.setEnabled(true);
    Image6.visible = false;
    Image7.visible = false;
}

void GameWindow::bringNextFact(bool afresh) {
    if (practice_->over()) {
        endPracticeSession();
        return;
    }
    const Fact fact = practice_->next();
    const GameMode& mode = modeOf(fact.mode);
    // A mode's fall, voyage or loss still under way goes with the mode it belonged to.
    if (afresh || !mode.planeTimer.enabled()) {
        runPracticeOn(mode);
    }
    // Shown where the child would have chosen it; caption and variable agree as ever.
    if (fact.mode == PlayMode::Addition) {
        addend = static_cast<Integer>(fact.operand);
        Label3.caption = decimalText(addend);
    } else {
        subtrahend = static_cast<Integer>(fact.operand);
        Label13.caption = decimalText(subtrahend);
    }
    park(currentCharacter());
    drawnNumber = static_cast<Integer>(fact.number);
    handOver();
    Sprite& next = currentCharacter();
    next.toolTipText = decimalText(pieceIndex);
    Image23.setPicture(next.picture);
    park(next);
    pieceTop = 0;
    fallStep = kDropFallStep;
}

void GameWindow::endPracticeSession() {
    practiceEnded_ = true;
    for (const GameMode* mode : {&additionMode_, &subtractionMode_}) {
        for (Timer* timer :
             {&mode->planeTimer, &mode->fallTimer, &mode->boatTimer, &mode->lossTimer}) {
            timer->setEnabled(false);
        }
    }
    park(currentCharacter());
    Image2.visible = false;
    Image6.visible = false;
    Image7.visible = false;
    Image13.visible = false;
    Image16.visible = true;
}

void GameWindow::leavePractice() {
    practice_.reset();
    nextFactAfterReteaching_ = false;
    practiceEnded_ = false;
    reteaching_.reset();
    reteachingUntilMs_ = 0;
}

Integer GameWindow::fallThisTick() const {
    if (!practice_) {
        return fallStep;
    }
    return flights_.steeredYet() ? kPracticeFall : kPracticeWaitingFall;
}

// Until the sum lost has been shown long enough, and the next fact brought in its place.
bool GameWindow::holdsTheNextDrop() const {
    return practice_ && (clock_.now() < reteachingUntilMs_ || nextFactAfterReteaching_);
}

void GameWindow::practiceFactEnded(Outcome outcome) {
    if (!practice_ || practice_->over()) {
        return;
    }
    // A character the child never steered is no answer: only a wrong one is taught again.
    if (const auto fact = practice_->current(); fact && outcome == Outcome::Missed) {
        reteaching_ = Reteaching{*fact};
        reteachingUntilMs_ = clock_.now() + kReteachMs;
    }
    practice_->ended(outcome, clock_.now());
}

// A new pass in practice only brings the plane round again, sooner than a mode's: whatever
// character is out stays.
void GameWindow::practicePass() {
    Image2.left = 0 - Image2.width - kPutBackGap;
    planeSpeed = kPracticeReturnSpeed;
    planeStep = 1;
    tryAdd(planeSpeed, planeStep);
    Image2.left = Image2.left + planeSpeed;
}

}  // namespace kutyapik
