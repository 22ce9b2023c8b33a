#pragma once

// What the game says aloud as it goes, for a child who cannot read yet: what to do as a mode
// starts (once a mode, until another child plays or the child asks again), the sum of every
// character that comes into sight, a word of praise after a save (never the same twice running),
// and after a loss the sum with its answer (in practice only after a wrong answer, as its
// re-teaching shows: a subtraction with its addition). The game tells it what happens; it says
// each thing through the sound, so that the sound's own switch silences it too, and it has a
// switch of its own. Until the game is given a sound to speak through, it says nothing.

#include <array>
#include <cstdint>
#include <optional>

#include "arithmetic_facts.h"
#include "services.h"

namespace kutyapik {

class GameVoice {
public:
    // Speaks through `sound` (which must outlive this voice) in `language`; `seed` varies the
    // praise from one game to the next.
    void speakThrough(SoundService& sound, VoiceLanguage language, std::uint64_t seed);

    bool on() const { return on_; }
    // Off cuts off what is being said and says nothing more until on again.
    void setOn(bool on);

    // A mode, or practice, starts: its guidance, unless this child heard it already.
    void modeStarted(Guidance guidance);
    // Another child plays: the guidance is new to them.
    void listenerChanged();
    // A character with this sum came into sight.
    void sumInSight(const Fact& sum);
    // The child asks again: the sum in sight, or with none, the guidance of the mode playing.
    void repeat(const std::optional<Fact>& sumInSight);
    void saved();
    // A character was lost in a mode: its sum with the answer.
    void lostInMode(const Fact& sum);
    // A wrong answer in practice: the sum as it is taught again.
    void reteach(const Fact& sum);

    // The sentences, as the voice makes them; nothing for a sum whose numbers it cannot say (a
    // subtrahend raised above the character's number).
    static std::optional<Utterance> question(const Fact& sum, VoiceLanguage language);
    static std::optional<Utterance> withAnswer(const Fact& sum, VoiceLanguage language);
    static std::optional<Utterance> reteaching(const Fact& sum, VoiceLanguage language);

private:
    void say(const std::optional<Utterance>& utterance);
    int nextPraise();

    SoundService* sound_ = nullptr;
    VoiceLanguage language_ = VoiceLanguage::Russian;
    bool on_ = true;
    std::optional<Guidance> playing_;
    std::array<bool, 3> guided_{};  // by Guidance: heard since the child started playing
    std::optional<int> lastPraise_;
    std::uint64_t random_ = 0;
};

}  // namespace kutyapik
