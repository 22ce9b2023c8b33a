#include "voice_bank.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
    return out;
}

// A bank's header and clips field by field, so that each can lie.
std::string header(std::uint32_t clips, std::uint32_t version = 1) {
    return "KTYVOICE" + le(version, 4) + le(clips, 4);
}

std::string clip(const std::string& name, std::uint32_t rate, std::uint32_t samples,
                 std::size_t actualSamples) {
    return le(static_cast<std::uint32_t>(name.size()), 2) + name + le(rate, 4) + le(samples, 4) +
           std::string(actualSamples * 2, '\x11');
}

std::string clip(const std::string& name, std::uint32_t rate, std::uint32_t samples) {
    return clip(name, rate, samples, samples);
}

// Guards against a writer and reader that disagree on the layout (byte order, field order, the
// sign of a sample) and so a voice that plays noise.
TEST(VoiceBank, readsBackWhatTheWriterWrote) {
    const std::vector<VoiceClip> clips{
        {"number-7", 22050, {0, 1, -1, 32767, -32768, 12345}},
        {"guidance-practice", 8000, {-300, 300}},
    };

    const std::string bytes = writeVoiceBank(clips);
    const auto read = readVoiceBank(bytes);

    ASSERT_TRUE(std::holds_alternative<VoiceBank>(read)) << std::get<std::string>(read);
    const VoiceBank& bank = std::get<VoiceBank>(read);
    EXPECT_EQ(bank.clips.size(), clips.size());
    for (const VoiceClip& written : clips) {
        SCOPED_TRACE(written.name);
        const BankedClip* found = bank.find(written.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->sampleRate, written.sampleRate);
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i < found->sampleCount(); ++i) {
            samples.push_back(found->sample(i));
        }
        EXPECT_EQ(samples, written.samples);
    }
    EXPECT_EQ(bank.find("number-8"), nullptr);
}

struct BrokenBank {
    std::string what;
    std::string bytes;
    std::string reason;  // part of the reason given
    VoiceBankBounds bounds = {};
};

// Each damaged bank gives its reason and no bank: guards against a read past the end, a length
// that allocates or spans gigabytes, and clips the mixer should never see.
TEST(VoiceBank, aDamagedBankIsRefusedWithItsReason) {
    const std::string good = clip("plus", 22050, 10);
    const std::vector<BrokenBank> cases{
        {"empty", "", "is no voice bank"},
        {"another file", "RIFF\x24\0\0\0WAVEfmt ", "is no voice bank"},
        {"cut in its header", header(1).substr(0, 10), "cut short in its header"},
        {"a later version", header(1, 2) + good, "version 2, not 1"},
        {"fewer clips than it says", header(2) + good, "cut short in clip 2"},
        {"samples cut short", header(1) + clip("plus", 22050, 1000, 10),
         "cut short in clip 1 (plus)"},
        {"a name longer than what remains", header(1) + le(60, 2) + "plus", "cut short in clip 1"},
        {"an empty name", header(1) + clip("", 22050, 10), "a clip name of 0 bytes"},
        {"a name of 65535 bytes", header(1) + le(65535, 2), "a clip name of 65535 bytes"},
        {"a name that is a path", header(1) + clip("../plus", 22050, 10), "no name"},
        {"a million clips", header(1'000'000) + good, "more than the 128"},
        {"a rate of 1 Hz", header(1) + clip("plus", 1, 10), "a sample rate of 1 Hz"},
        {"a rate of 4 GHz", header(1) + clip("plus", 4'000'000'000u, 10), "4000000000 Hz"},
        {"an empty clip", header(1) + clip("plus", 22050, 0), "0 samples"},
        {"a clip of 9 s", header(1) + clip("plus", 8000, 9 * 8000), "longer than 8 s"},
        {"a clip that says 4 G samples", header(1) + clip("plus", 48000, 0xffffffffu, 10),
         "longer than 8 s"},
        {"more samples in all than allowed",
         header(2) + clip("plus", 8000, 60) + clip("minus", 8000, 60), "more than 100 samples",
         VoiceBankBounds{.mostSamples = 100}},
        {"one clip twice", header(2) + good + good, "clip plus twice"},
        {"bytes after the last clip", header(1) + good + "x", "1 bytes after its last clip"},
    };
    for (const BrokenBank& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readVoiceBank(c.bytes, c.bounds);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_NE(std::get<std::string>(read).find(c.reason), std::string::npos)
            << std::get<std::string>(read);
    }
}

// Guards against a field read before the reader looked at what remains: every cut of a good bank
// is refused, and under the sanitizers reads nothing past its end.
TEST(VoiceBank, everyCutOfAGoodBankIsRefused) {
    const std::string bank =
        writeVoiceBank({{"number-1", 22050, {1, 2, 3}}, {"number-2", 22050, {4, 5}}});
    ASSERT_TRUE(std::holds_alternative<VoiceBank>(readVoiceBank(bank)));
    for (std::size_t length = 0; length < bank.size(); ++length) {
        SCOPED_TRACE(length);
        // On the heap, exactly as long as the cut, so that the sanitizer sees its end.
        const std::vector<char> cut(bank.begin(),
                                    bank.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_TRUE(std::holds_alternative<std::string>(
            readVoiceBank(std::string_view(cut.data(), cut.size()))));
    }
}

}  // namespace
}  // namespace kutyapik
