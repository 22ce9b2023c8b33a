// The banks the build rendered with espeak-ng, as the program keeps them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "phrasebook.h"
#include "voice_bank.h"

namespace kutyapik {
namespace {

std::string bankBytes(VoiceLanguage language) {
    const std::filesystem::path file = std::filesystem::path(KUTYAPIK_VOICE_BANK_FOLDER) /
                                       (std::string(languageCode(language)) + ".bank");
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double rmsOf(const BankedClip& clip) {
    double sum = 0;
    for (std::size_t i = 0; i < clip.sampleCount(); ++i) {
        sum += double(clip.sample(i)) * clip.sample(i);
    }
    return std::sqrt(sum / static_cast<double>(clip.sampleCount()));
}

// The longest a clip of the word may last: a number or an operator is one word, and said slowly
// still well under the time a drop takes to fall; praise is a short phrase, guidance a sentence.
double longestSeconds(SpokenWord word) {
    switch (word.kind) {
        case SpokenWord::Kind::Praise:
            return 2.5;
        case SpokenWord::Kind::Guidance:
            return 8.0;
        default:
            return 1.5;
    }
}

// Guards against a bake that renders silence (a voice the engine does not have, a callback that
// drops the samples), garbage, the same clip for every word, or leaves a word out.
TEST(BuiltInBanks, everyWordHasAnAudibleClipOfSaneLengthInBothLanguages) {
    for (const VoiceLanguage language : {VoiceLanguage::Russian, VoiceLanguage::English}) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const std::string bytes = bankBytes(language);
        const auto read = readVoiceBank(bytes);
        ASSERT_TRUE(std::holds_alternative<VoiceBank>(read)) << std::get<std::string>(read);
        const VoiceBank& bank = std::get<VoiceBank>(read);
        EXPECT_EQ(bank.clips.size(), vocabulary().size());
        std::set<std::string_view> distinct;
        for (const SpokenWord word : vocabulary()) {
            SCOPED_TRACE(clipName(word));
            const BankedClip* clip = bank.find(clipName(word));
            ASSERT_NE(clip, nullptr);
            const double seconds =
                static_cast<double>(clip->sampleCount()) / static_cast<double>(clip->sampleRate);
            EXPECT_EQ(clip->sampleRate, 22050);
            EXPECT_GE(seconds, 0.15);
            EXPECT_LE(seconds, longestSeconds(word));
            // Speech at a normal level is around -20 dBFS (3000); -30 dBFS is clearly audible.
            EXPECT_GT(rmsOf(*clip), 1000.0);
            distinct.insert(clip->littleEndianSamples);
        }
        EXPECT_EQ(distinct.size(), vocabulary().size());
    }
}

}  // namespace
}  // namespace kutyapik
