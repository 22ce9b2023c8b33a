#pragma once

// What the player can do beside the game itself: pause it and turn its sound off. The game
// window's keys, mode buttons and mouse commands reach the handlers through here, so that a paused
// game hears nothing but what belongs to the pause:
//
// - P and Pause pause and resume. While paused the game's clock stands still (every timer keeps
//   the time it had left), and every other key is ignored.
// - A window out of sight for more than a moment pauses the game as P does (windowInSight).
// - M turns the sound off and on (not while paused), the voice with it; V turns the voice alone
//   off and on. Space, beside what it does in the game, says the sum in sight again (or what to
//   do, with none), and so does a click on the falling character.
// - A mode button resumes and then starts its mode; a click on the field resumes.
// - The exit and about buttons and the banner work as ever; the operand labels wait for play.
// - T, or the practice button, starts practice (the game chooses the sums); in practice a click
//   on an operand changes nothing, and says so.
//
// Without any of these, every event reaches its handler exactly as through window_events.h.

#include <functional>
#include <optional>

#include "game_window.h"
#include "switchable_sound.h"
#include "timer_queue.h"

namespace kutyapik {

class PlayerControls {
public:
    // All three must outlive the controls. `sound` is the sound the game's handlers play through.
    PlayerControls(GameWindow& game, TimerQueue& clock, SwitchableSound& sound);

    // A key press with its Windows key code and modifier state.
    void keyDown(int keyCode, int shift);

    bool paused() const { return clock_.paused(); }
    void pause();
    void resume();

    // Whether the window system shows the window (false once it says the window cannot be seen).
    // Out of sight for longer than kOutOfSightMs of play, the game pauses as P pauses it, and it
    // stays paused when it comes back: only the child resumes it. A shorter spell out of sight, as
    // while the window is resized or goes to or from full screen, changes nothing. A desktop that
    // hides a window without calling it minimized (a Wayland compositor may) is met here.
    void windowInSight(bool inSight);
    static constexpr int kOutOfSightMs = 750;

    bool soundOn() const { return sound_.on(); }
    // The player's choice of sound: switched at once, then told through soundSwitched and
    // soundChosen.
    void chooseSound(bool on);
    bool voiceOn() const { return game_.voice().on(); }
    // The player's choice of voice, told like the sound's through voiceSwitched and voiceChosen.
    void chooseVoice(bool on);

    // The mode buttons, a press on the field, and a click on one of the window's objects (the
    // MouseDown and MouseUp of the exit and about buttons go straight to window_events.h: they
    // work while paused).
    void command1Click();
    void command2Click();
    // Starts a practice session of the playing child, as `practiceSession` makes it. When it
    // cannot be made yet (the child's history is still being read), it is started by
    // practiceReady(), unless a mode button comes first.
    void practiceClick();
    void practiceReady();
    bool practiceAsked() const { return practiceAsked_; }
    // A press on the field on `target`, one of the field's objects (or none): it resumes a paused
    // game, and on the falling character says its sum again.
    void pressOnField(const SceneObject* target);
    void fieldClick() { pressOnField(nullptr); }
    // Another child takes over: the mode last started starts afresh, as its button would start
    // it, so the character in flight ends as replaced. Before any mode, it only resumes.
    void restartMode();
    void clickOn(SceneObject& target);

    // Told as a mode button is clicked, before its mode starts (the program readies its sound).
    std::function<void()> modeStarting;
    // Makes the session for the playing child; without it there is no practice.
    std::function<std::optional<PracticeSession>()> practiceSession;
    // Told when a click on an operand was refused because the game chooses it (practice).
    std::function<void()> operandRefused;
    // Told after every pause and resume (the view shows or hides the banner).
    std::function<void()> pauseChanged;
    // Told after every choice of sound: the view shows its hint, the program keeps the choice.
    std::function<void()> soundSwitched;
    std::function<void(bool soundOn)> soundChosen;
    std::function<void()> voiceSwitched;
    std::function<void(bool voiceOn)> voiceChosen;

private:
    enum class ModeButton { None, Addition, Subtraction, Practice };
    ModeButton modeStarted_ = ModeButton::None;
    bool practiceAsked_ = false;
    GameWindow& game_;
    TimerQueue& clock_;
    SwitchableSound& sound_;
    Timer outOfSight_;  // runs while the window cannot be seen
};

}  // namespace kutyapik
