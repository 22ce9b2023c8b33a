#pragma once

// The voice's vocabulary and how each word reads in each language: the text the build renders
// into speech, and the text an utterance stands for where a test or a message needs it.

#include <string>
#include <string_view>
#include <vector>

#include "utterance.h"

namespace kutyapik {

// Every word that has a clip of its own, each once (Break is silence and has none).
std::vector<SpokenWord> vocabulary();

// The word as written for the speech engine in `language`; empty for Break and for a word outside
// the vocabulary.
std::string_view textOf(SpokenWord word, VoiceLanguage language);

// The name of the word's clip, the same in every language ("number-7", "plus", "praise-2",
// "guidance-practice"); empty for Break and for a word outside the vocabulary.
std::string clipName(SpokenWord word);

// The words of `utterance` as text in its language, a space between words and ". " at a Break:
// "семь плюс два будет девять". A word outside the vocabulary reads "?".
std::string spokenText(const Utterance& utterance);

// The engine's name of the language ("ru", "en") and the language of a code as the game's
// language setting writes it ("ru", "en"); English for any other, Russian for "ru".
std::string_view languageCode(VoiceLanguage language);
VoiceLanguage voiceLanguageOf(std::string_view code);

}  // namespace kutyapik
