#pragma once

// An utterance made into sound from a language's bank: its words' clips one after another, a
// short gap between two words and a longer pause where the utterance has a Break, as a whole
// sentence the mixer plays in one go.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "utterance.h"
#include "voice_bank.h"

namespace kutyapik {

struct SentenceBounds {
    // The game says a sum and its answer with a word of praise: about ten words.
    std::size_t mostWords = 24;
    std::chrono::milliseconds longest{15000};
    // Between two words; a gap much shorter runs "семь плюс два" into one word, a longer one
    // lets a child lose the sum.
    std::chrono::milliseconds wordGap{75};
    // In place of the word gap wherever the utterance has one Break or more.
    std::chrono::milliseconds breakPause{300};
};

struct SpokenSentence {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // mono

    std::chrono::milliseconds length() const;
};

// The sentence of `utterance` from `bank`, or why not: too many words, too long, a word without
// a clip, clips of different sample rates, nothing to say. Breaks before the first word and after
// the last add nothing. The length is known and bounded before anything is allocated.
std::variant<SpokenSentence, std::string> assembleSentence(const Utterance& utterance,
                                                           const VoiceBank& bank,
                                                           const SentenceBounds& bounds = {});

}  // namespace kutyapik
