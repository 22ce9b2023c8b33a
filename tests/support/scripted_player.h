#pragma once

// A player that sits in front of a GameFixture's window on the virtual clock: every few
// milliseconds it looks at the scene, presses keys as its style says, and keeps a record of what
// it saw and heard. Long games (minutes or hours of play) run in a fraction of a second.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "integer.h"
#include "key_codes.h"
#include "recording_services.h"

namespace kutyapik::testing {

// The key codes the view hands to Form_KeyDown.
inline constexpr int kKeyLeft = keys::kLeft;
inline constexpr int kKeyUp = keys::kUp;
inline constexpr int kKeyRight = keys::kRight;
inline constexpr int kKeyDown = keys::kDown;
inline constexpr int kKeySpace = keys::kSpace;

// What the save and loss sounds sound like to the recording double.
inline constexpr std::string_view kAdditionSaveSound = "mci:play \"sound\\spas.mp3\"";
inline constexpr std::string_view kSubtractionSaveSound = "wave:sound\\win.wav";
inline constexpr std::string_view kLossSound = "wave:sound\\Lose.wav";

// One character's fall as the player last saw it before it ended.
struct WatchedFall {
    int number = 0;      // the character's number
    int rightGhost = 0;  // the ghost with the right answer, by the rules the child is taught
    float left = 0;      // twips in the field, at the last look before the fall ended
    float top = 0;
    bool saved = false;
};

struct PlayRecord {
    int charactersSeen = 0;  // characters that came within reach of the keys
    int saves = 0;           // save sounds heard
    int losses = 0;          // loss sounds heard
    int otherSounds = 0;     // anything else the game played
    int passes = 0;          // times the plane was put back at the left
    int keysPressed = 0;
    // Over pieceIndex, ghostIndex and drawnNumber at every look.
    int lowestIndex = 0;
    int highestIndex = 0;
    std::vector<WatchedFall> falls;  // every fall that ended in a save or a loss, in order
};

class ScriptedPlayer {
public:
    enum class Style {
        // Steers every character it can reach onto the ghost with the right answer, then pushes
        // it down onto the ghost.
        SteersOntoTheRightGhost,
        // Watches and never touches a key.
        NeverTouchesAKey,
    };

    // `keysPerLook`: at most this many key presses between two looks (a held key repeats).
    ScriptedPlayer(GameFixture& game, Style style, int lookEveryMs = 20, int keysPerLook = 4)
        : game_(game),
          style_(style),
          lookEveryMs_(lookEveryMs),
          keysPerLook_(keysPerLook),
          heard_(game.sound.played.size()) {}

    // Plays on for `durationMs` of virtual time; the record carries on from earlier calls.
    const PlayRecord& play(std::int64_t durationMs) {
        for (std::int64_t played = 0; played < durationMs; played += lookEveryMs_) {
            game_.clock.advance(lookEveryMs_);
            look();
        }
        return record_;
    }

    const PlayRecord& record() const { return record_; }

private:
    // The mode whose plane timer runs; nothing before a mode has started.
    const Label* operandLabel() const {
        const GameWindow& w = game_.window;
        if (w.Timer1.enabled()) {
            return &w.Label3;
        }
        if (w.Timer7.enabled()) {
            return &w.Label13;
        }
        return nullptr;
    }
    bool subtracting() const { return game_.window.Timer7.enabled(); }
    bool falling() const { return game_.window.Timer2.enabled() || game_.window.Timer8.enabled(); }

    // The answer the child works out: the character's number plus the addend, or minus the
    // subtrahend; an answer with no ghost leaves only ghost 0 to catch it.
    int rightGhost(const Label& operand) const {
        const GameWindow& w = game_.window;
        const int value = integerFromText(operand.caption).value_or(0);
        const int answer = w.pieceIndex + (subtracting() ? -value : value);
        const int highest = subtracting() ? 20 : 18;
        return answer < 0 || answer > highest ? 0 : answer;
    }

    // Within reach of the keys: shown and still above the middle of ghost 0's row.
    bool withinReach() const {
        GameWindow& w = game_.window;
        const Sprite& ghost0 = w.Image4(0);
        const Sprite& character = w.Image5(w.pieceIndex);
        return operandLabel() != nullptr && character.visible &&
               character.top < ghost0.top + ghost0.height / 2;
    }

    void look() {
        listen();
        watchIndices();
        const GameWindow& w = game_.window;
        if (previousPlaneLeft_ && w.Image2.left < *previousPlaneLeft_) {
            ++record_.passes;
        }
        previousPlaneLeft_ = w.Image2.left;

        const bool reachable = withinReach();
        if (reachable && !reachableAtLastLook_) {
            ++record_.charactersSeen;
        }
        reachableAtLastLook_ = reachable;
        if (reachable && style_ == Style::SteersOntoTheRightGhost) {
            steer();
        }
        watchTheFall();
    }

    // Hears what happened since the last look and puts it down to the fall it last watched.
    void listen() {
        const std::vector<std::string>& played = game_.sound.played;
        for (; heard_ < played.size(); ++heard_) {
            const std::string& sound = played[heard_];
            const bool saved = sound == kAdditionSaveSound || sound == kSubtractionSaveSound;
            const bool lost = sound == kLossSound;
            if (!saved && !lost) {
                ++record_.otherSounds;
                continue;
            }
            ++(saved ? record_.saves : record_.losses);
            if (watched_) {
                watched_->saved = saved;
                record_.falls.push_back(*watched_);
                watched_.reset();
            }
        }
    }

    void watchIndices() {
        const GameWindow& w = game_.window;
        for (const int index : {int{w.pieceIndex}, int{w.ghostIndex}, int{w.drawnNumber}}) {
            record_.lowestIndex = std::min(record_.lowestIndex, index);
            record_.highestIndex = std::max(record_.highestIndex, index);
        }
    }

    void watchTheFall() {
        const Label* operand = operandLabel();
        if (!falling() || operand == nullptr) {
            return;
        }
        GameWindow& w = game_.window;
        const Sprite& character = w.Image5(w.pieceIndex);
        watched_ =
            WatchedFall{w.pieceIndex, rightGhost(*operand), character.left, character.top, false};
    }

    // Lines the character up with its ghost's left edge (20-twip steps land within 10 of it),
    // then pushes it down to the ghost's top.
    void steer() {
        GameWindow& w = game_.window;
        const Sprite& ghost = w.Image4(rightGhost(*operandLabel()));
        for (int key = 0; key < keysPerLook_ && withinReach(); ++key) {
            const Sprite& character = w.Image5(w.pieceIndex);
            if (character.left < ghost.left - 10) {
                press(kKeyRight);
            } else if (character.left > ghost.left + 10) {
                press(kKeyLeft);
            } else if (character.top < ghost.top) {
                press(kKeyDown);
            } else {
                break;  // on the ghost: the next fall tick catches it
            }
        }
    }

    void press(int keyCode) {
        game_.window.Form_KeyDown(keyCode, 0);
        ++record_.keysPressed;
    }

    GameFixture& game_;
    Style style_;
    int lookEveryMs_;
    int keysPerLook_;
    PlayRecord record_;
    std::size_t heard_;  // sounds already listened to
    std::optional<WatchedFall> watched_;
    std::optional<float> previousPlaneLeft_;
    bool reachableAtLastLook_ = false;
};

}  // namespace kutyapik::testing
