#pragma once

// The voice's clips as the build renders them and the program keeps them: one bank a language.
//
// A bank is little-endian throughout:
//
//   "KTYVOICE"                 8 bytes
//   version                    u32, 1
//   clip count                 u32
//   then per clip:
//     name length              u16, then the name (a clip name of phrasebook.h: a-z, 0-9, '-')
//     sample rate              u32, in Hz
//     sample count             u32
//     samples                  sample count x i16, mono
//
// and nothing after the last clip. The reader trusts none of it: every length is checked against
// what remains, and the clips, a clip's length and the whole are capped, so a damaged bank gives
// a reason and never a crash or a large allocation. It reads in place: the clips it gives point
// into the bank's bytes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kutyapik {

struct VoiceBankBounds {
    std::size_t mostClips = 128;
    std::size_t longestName = 64;
    int lowestRate = 8000;
    int highestRate = 48000;
    // A guidance sentence takes about 5 s; a word, under 1.5 s.
    int longestClipSeconds = 8;
    // 4 Mi samples: 8 MB, over three minutes at 22.05 kHz.
    std::size_t mostSamples = std::size_t{4} << 20;
};

// A clip to write: mono 16-bit samples.
struct VoiceClip {
    std::string name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// A clip read from a bank, pointing into the bank's bytes.
struct BankedClip {
    int sampleRate = 0;
    std::string_view littleEndianSamples;  // 2 bytes a sample

    std::size_t sampleCount() const { return littleEndianSamples.size() / 2; }
    std::int16_t sample(std::size_t index) const;
};

struct VoiceBank {
    std::map<std::string, BankedClip, std::less<>> clips;

    const BankedClip* find(std::string_view name) const;
};

// The bank of `clips`, in the order given.
std::string writeVoiceBank(const std::vector<VoiceClip>& clips);

// The clips of `bytes`, which must outlive what is read; or why not ("cut short in clip 3", ...).
std::variant<VoiceBank, std::string> readVoiceBank(std::string_view bytes,
                                                   const VoiceBankBounds& bounds = {});
// A bank read from a string about to go would point into freed bytes.
std::variant<VoiceBank, std::string> readVoiceBank(std::string&& bytes,
                                                   const VoiceBankBounds& bounds = {}) = delete;

}  // namespace kutyapik
