#pragma once

// A sentence as a WAVE file in memory: 16-bit mono PCM, the one form the mixer's own loader takes
// without a decoder and converts to the audio device's format.

#include <string>

#include "spoken_sentence.h"

namespace kutyapik {

std::string pcmWave(const SpokenSentence& sentence);

}  // namespace kutyapik
