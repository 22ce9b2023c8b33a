#pragma once

// Checking a sound file's bytes before the audio library converts anything. SDL's own WAVE loader
// and format conversion trust the header (a WAVE at 1 Hz overflows the conversion's buffer
// size), and SDL_mixer decodes any format it recognises in full, however long (a 15 MB MP3 at
// 8 kbit/s is four hours, 5 GB of samples). Here a WAVE's header is read and bounded by hand, an
// MP3 is decoded by libmpg123 into a bounded buffer, and the mixer only ever sees a plain PCM WAVE
// whose every field was checked and whose decoded size is known before it is allocated.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kutyapik {

struct SoundBounds {
    // A longer sound is refused: the game's own sounds last under two seconds. At the mixer's
    // 44.1 kHz stereo 16-bit, 30 s are 5.3 MB.
    std::chrono::seconds longest{30};
    // Sample rates outside these are not real sounds.
    int lowestRate = 8000;
    int highestRate = 192000;
    int mostChannels = 8;
};

// A WAVE file of plain PCM (8, 16, 24 or 32 bits) or 32-bit floating-point samples, with nothing
// but its format and data chunks, every field consistent, lasting at most SoundBounds::longest.
struct PlainWave {
    std::string bytes;
};

// `bytes` as a plain WAVE: a WAVE (PCM, floating point, or either in the extensible layout) with
// its header checked, or an MP3 decoded. Otherwise why not, whole after the file's path ("cannot
// be decoded (...)", "lasts ..."). Uses no global state: safe on any thread.
std::variant<PlainWave, std::string> plainWave(std::string_view bytes,
                                               const SoundBounds& bounds = {});

// 16-bit mono `samples` at `sampleRate` as a plain WAVE (the voice's sentences). The caller keeps
// the rate and the length within SoundBounds.
PlainWave monoPcmWave(int sampleRate, std::span<const std::int16_t> samples);

}  // namespace kutyapik
