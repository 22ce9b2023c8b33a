#include "pcm_wave.h"

#include <cstdint>

namespace kutyapik {

namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

}  // namespace

std::string pcmWave(const SpokenSentence& sentence) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sentence.sampleRate);
    // A sentence is bounded to seconds (spoken_sentence.h): its size fits the header's 32 bits.
    const auto dataBytes = static_cast<std::uint32_t>(sentence.samples.size() * kBytesPerSample);
    std::string wave;
    wave.reserve(44 + dataBytes);
    wave += "RIFF";
    putLittleEndian(wave, 36 + dataBytes, 4);
    wave += "WAVEfmt ";
    putLittleEndian(wave, 16, 4);
    putLittleEndian(wave, 1, 2);  // PCM
    putLittleEndian(wave, kChannels, 2);
    putLittleEndian(wave, rate, 4);
    putLittleEndian(wave, rate * kChannels * kBytesPerSample, 4);
    putLittleEndian(wave, kChannels * kBytesPerSample, 2);
    putLittleEndian(wave, kBytesPerSample * 8, 2);
    wave += "data";
    putLittleEndian(wave, dataBytes, 4);
    for (const std::int16_t sample : sentence.samples) {
        putLittleEndian(wave, static_cast<std::uint16_t>(sample), 2);
    }
    return wave;
}

}  // namespace kutyapik
