/*
 * Writes a 44-byte header field by field and then the samples into one string, reserved at its
 * full size beforehand.
 */
#include "pcm_wave.h"

#include <cstdint>

#include "little_endian.h"

namespace kutyapik {

std::string pcmWave(const SpokenSentence& sentence) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sentence.sampleRate);
    // A sentence is bounded to seconds (spoken_sentence.h): its size fits the header's 32 bits.
    const auto dataBytes = static_cast<std::uint32_t>(sentence.samples.size() * kBytesPerSample);
    std::string wave;
    wave.reserve(44 + dataBytes);
    wave += "RIFF";
    // Counts what follows this field, the 44 header bytes less the first 8, plus the samples: 100
    // samples give 36 + 200 = 236.
    appendLittleEndian(wave, 36 + dataBytes, 4);
    wave += "WAVEfmt ";
    appendLittleEndian(wave, 16, 4);
    appendLittleEndian(wave, 1, 2);  // PCM
    appendLittleEndian(wave, kChannels, 2);
    appendLittleEndian(wave, rate, 4);
    appendLittleEndian(wave, rate * kChannels * kBytesPerSample, 4);
    appendLittleEndian(wave, kChannels * kBytesPerSample, 2);
    appendLittleEndian(wave, kBytesPerSample * 8, 2);
    wave += "data";
    appendLittleEndian(wave, dataBytes, 4);
    for (const std::int16_t sample : sentence.samples) {
        // The cast keeps the bit pattern, so -2 is written as 0xFFFE.
        appendLittleEndian(wave, static_cast<std::uint16_t>(sample), 2);
    }
    return wave;
}

}  // namespace kutyapik
