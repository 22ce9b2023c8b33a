#pragma once

// What the game says aloud, for a child who cannot read yet: a sentence of words from a small
// vocabulary (the numbers 0 to 20, "plus", "minus", "makes", a few words of praise and one line
// of guidance a mode), the same words in every language the voice speaks. The voice turns each
// word into speech in the utterance's language; the game never deals in sounds or texts.

#include <cstdint>
#include <vector>

namespace kutyapik {

enum class VoiceLanguage : std::uint8_t { Russian, English };

// What a child is told as a mode starts: what to do in it.
enum class Guidance : std::uint8_t { Addition, Subtraction, Practice };

struct SpokenWord {
    enum class Kind : std::uint8_t {
        Number,    // value 0..kHighestSpokenNumber
        Plus,      // "плюс" / "plus"
        Minus,     // "минус" / "minus"
        Makes,     // "будет" / "is": between a sum and its answer
        Praise,    // value 0..kPraiseCount-1: a whole short phrase ("Молодец!")
        Guidance,  // value: a Guidance, a whole sentence
        Break,     // the pause between two sentences
    };
    Kind kind = Kind::Break;
    int value = 0;

    static constexpr SpokenWord number(int n) { return {Kind::Number, n}; }
    static constexpr SpokenWord praise(int n) { return {Kind::Praise, n}; }
    static constexpr SpokenWord guidance(Guidance g) {
        return {Kind::Guidance, static_cast<int>(g)};
    }
    friend bool operator==(const SpokenWord&, const SpokenWord&) = default;
};

inline constexpr int kHighestSpokenNumber = 20;
inline constexpr int kPraiseCount = 6;

struct Utterance {
    VoiceLanguage language = VoiceLanguage::Russian;
    // Empty: silence, cutting off whatever is still being said.
    std::vector<SpokenWord> words;
    friend bool operator==(const Utterance&, const Utterance&) = default;
};

}  // namespace kutyapik
