// The plain WAVE the voice's sentences reach the mixer as.

#include "sound_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

std::uint32_t numberAt(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value =
            (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The mixer plays the voice's sentence by its wave's header: a rate or length that lies plays it
// at the wrong pitch or cut short.
TEST(MonoPcmWave, headerDescribesTheSamplesThatFollow) {
    constexpr int kRate = 22050;
    const std::vector<std::int16_t> samples{1, -2, 300};

    const std::string wave = monoPcmWave(kRate, samples).bytes;

    ASSERT_EQ(wave.size(), 44u + 6u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(numberAt(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(numberAt(wave, 22, 2), 1u);  // mono
    EXPECT_EQ(numberAt(wave, 24, 4), static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(numberAt(wave, 34, 2), 16u);
    EXPECT_EQ(wave.substr(36, 4), "data");
    EXPECT_EQ(numberAt(wave, 40, 4), 6u);
    EXPECT_EQ(static_cast<std::int16_t>(numberAt(wave, 46, 2)), -2);
}

}  // namespace
}  // namespace kutyapik
