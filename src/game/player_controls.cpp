/*
 * Filters key presses, clicks and mode buttons before they reach the game window. Pausing stops
 * the shared clock, and each handler checks `paused()` for itself to decide whether to ignore the
 * input, resume first or pass it on. The mode last started is remembered so that it can be started
 * afresh, and a practice request that got no session stays pending until `practiceReady()` retries
 * it.
 */
#include "player_controls.h"

#include "key_codes.h"
#include "window_events.h"

namespace kutyapik {

PlayerControls::PlayerControls(GameWindow& game, TimerQueue& clock, SwitchableSound& sound)
    : game_(game),
      clock_(clock),
      sound_(sound),
      outOfSight_(clock, "OutOfSight", kOutOfSightMs, false) {
    // Switched off before pausing, so one spell out of sight pauses once and no new countdown is
    // waiting after the resume.
    outOfSight_.onTick = [this] {
        outOfSight_.setEnabled(false);
        pause();
    };
}

void PlayerControls::keyDown(int keyCode, int shift) {
    if (keyCode == keys::kP || keyCode == keys::kPause) {
        paused() ? resume() : pause();
        return;
    }
    if (paused()) {
        return;
    }
    if (keyCode == keys::kM) {
        chooseSound(!soundOn());
        return;
    }
    if (keyCode == keys::kT) {
        practiceClick();
        return;
    }
    if (keyCode == keys::kV) {
        chooseVoice(!voiceOn());
        return;
    }
    // The namespace is spelled out because a plain `keyDown` would find this member function
    // instead.
    kutyapik::keyDown(game_, keyCode, shift);
    if (keyCode == keys::kSpace) {
        game_.voice().repeat(game_.sumInSight());
    }
}

// Does nothing when already paused, so `pauseChanged` is told of real changes only.
void PlayerControls::pause() {
    if (paused()) {
        return;
    }
    clock_.pause();
    if (pauseChanged) {
        pauseChanged();
    }
}

void PlayerControls::windowInSight(bool inSight) {
    // A running countdown goes on: a window hidden again and again is out of sight from the first.
    outOfSight_.setEnabled(!inSight);
}

void PlayerControls::resume() {
    if (!paused()) {
        return;
    }
    clock_.resume();
    if (pauseChanged) {
        pauseChanged();
    }
}

void PlayerControls::chooseSound(bool on) {
    sound_.setOn(on);
    if (soundSwitched) {
        soundSwitched();
    }
    if (soundChosen) {
        soundChosen(on);
    }
}

void PlayerControls::chooseVoice(bool on) {
    game_.voice().setOn(on);
    if (voiceSwitched) {
        voiceSwitched();
    }
    if (voiceChosen) {
        voiceChosen(on);
    }
}

void PlayerControls::command1Click() {
    resume();
    if (modeStarting) {
        modeStarting();
    }
    modeStarted_ = ModeButton::Addition;
    // Drops a pending practice request, so a late `practiceReady()` cannot replace the mode just
    // chosen.
    practiceAsked_ = false;
    game_.Command1_Click();
}

void PlayerControls::command2Click() {
    resume();
    if (modeStarting) {
        modeStarting();
    }
    modeStarted_ = ModeButton::Subtraction;
    practiceAsked_ = false;
    game_.Command2_Click();
}

void PlayerControls::practiceClick() {
    if (!practiceSession) {
        return;
    }
    resume();
    if (modeStarting) {
        modeStarting();
    }
    std::optional<PracticeSession> session = practiceSession();
    // With no session, `modeStarted_` keeps its earlier value: `restartMode()` would still restart
    // the mode before this click.
    practiceAsked_ = !session;
    if (session) {
        modeStarted_ = ModeButton::Practice;
        game_.startPractice(std::move(*session));
    }
}

void PlayerControls::practiceReady() {
    // `practiceClick()` resumes, so without the pause test a history arriving late would end the
    // child's pause. The request stays pending for another call.
    if (practiceAsked_ && !paused()) {
        practiceClick();
    }
}

void PlayerControls::restartMode() {
    switch (modeStarted_) {
        case ModeButton::None:
            resume();
            break;
        case ModeButton::Addition:
            command1Click();
            break;
        case ModeButton::Subtraction:
            command2Click();
            break;
        case ModeButton::Practice:
            practiceClick();
            break;
    }
}

void PlayerControls::pressOnField(const SceneObject* target) {
    if (paused()) {
        resume();
        return;
    }
    if (target == &game_.currentCharacter()) {
        // Stays silent when there is no sum, whereas Space passes the empty value on to the voice.
        if (const std::optional<Fact> sum = game_.sumInSight()) {
            game_.voice().repeat(sum);
        }
    }
}

void PlayerControls::clickOn(SceneObject& target) {
    const bool operand = &target == &game_.Label3 || &target == &game_.Label13;
    // Tested before practice, so a paused click on an operand does not trigger `operandRefused`
    // either.
    if (paused() && operand) {
        return;
    }
    if (operand && game_.practising()) {
        if (operandRefused) {
            operandRefused();
        }
        return;
    }
    kutyapik::clickOn(game_, target);
}

}  // namespace kutyapik
