#include "spoken_sentence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

constexpr int kRate = 22050;
// The gaps of SentenceBounds at 22.05 kHz.
constexpr std::size_t kWordGap = kRate * 75 / 1000;
constexpr std::size_t kBreakPause = kRate * 300 / 1000;

// A clip of `count` samples, each `value`, so that a sentence shows which clip lies where.
VoiceClip clipOf(std::string name, std::size_t count, std::int16_t value, int rate = kRate) {
    return {std::move(name), rate, std::vector<std::int16_t>(count, value)};
}

class Sentence : public ::testing::Test {
protected:
    const VoiceBank& bank() {
        bytes_ = writeVoiceBank(clips);
        bank_ = std::get<VoiceBank>(readVoiceBank(bytes_));
        return bank_;
    }

    std::vector<VoiceClip> clips{
        clipOf("number-7", 1000, 7), clipOf("number-2", 800, 2), clipOf("plus", 500, 1),
        clipOf("makes", 300, 3),     clipOf("number-9", 900, 9), clipOf("praise-0", 2000, 5),
    };

private:
    std::string bytes_;
    VoiceBank bank_;
};

Utterance sevenPlusTwo() {
    return {VoiceLanguage::Russian,
            {SpokenWord::number(7), {SpokenWord::Kind::Plus}, SpokenWord::number(2)}};
}

// Guards against clips run together or spread apart, or joined in the wrong order.
TEST_F(Sentence, isItsClipsInOrderWithAShortGapBetweenWords) {
    const auto made = assembleSentence(sevenPlusTwo(), bank());

    ASSERT_TRUE(std::holds_alternative<SpokenSentence>(made)) << std::get<std::string>(made);
    const SpokenSentence& sentence = std::get<SpokenSentence>(made);
    EXPECT_EQ(sentence.sampleRate, kRate);
    std::vector<std::int16_t> expected(1000, 7);
    expected.insert(expected.end(), kWordGap, 0);
    expected.insert(expected.end(), 500, 1);
    expected.insert(expected.end(), kWordGap, 0);
    expected.insert(expected.end(), 800, 2);
    EXPECT_EQ(sentence.samples, expected);
}

struct Pauses {
    std::string what;
    std::vector<SpokenWord> words;
    std::size_t samples;
};

// A Break is a longer pause in place of the word gap, however many there are, and nothing at
// either end: a sentence must not start late or keep the voice's channel busy for nothing.
TEST_F(Sentence, aBreakIsAPauseBetweenSentencesAndNothingAtEitherEnd) {
    const SpokenWord brk{SpokenWord::Kind::Break};
    const SpokenWord seven = SpokenWord::number(7);
    const SpokenWord praise = SpokenWord::praise(0);
    const std::vector<Pauses> cases{
        {"one word", {seven}, 1000},
        {"two words", {praise, seven}, 2000 + kWordGap + 1000},
        {"a break between", {praise, brk, seven}, 2000 + kBreakPause + 1000},
        {"two breaks between", {praise, brk, brk, seven}, 2000 + kBreakPause + 1000},
        {"breaks at both ends", {brk, seven, brk}, 1000},
    };
    for (const Pauses& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = assembleSentence({VoiceLanguage::English, c.words}, bank());
        ASSERT_TRUE(std::holds_alternative<SpokenSentence>(made)) << std::get<std::string>(made);
        EXPECT_EQ(std::get<SpokenSentence>(made).samples.size(), c.samples);
    }
}

struct Refused {
    std::string what;
    std::vector<SpokenWord> words;
    std::string reason;
};

// Guards against a sentence that holds the voice for minutes, and against a word said as some
// other word's clip or as nothing without a word of why.
TEST_F(Sentence, isRefusedWhenTooLongOrAWordHasNoClip) {
    clips.push_back(clipOf("praise-1", 8 * kRate, 6));
    clips.push_back(clipOf("praise-2", 100, 6, 16000));
    const std::vector<Refused> cases{
        {"25 words", std::vector<SpokenWord>(25, SpokenWord::number(7)),
         "25 words, more than the 24"},
        {"over 15 s", {SpokenWord::praise(1), SpokenWord::praise(1)}, "longer than 15000 ms"},
        {"a number outside the vocabulary", {SpokenWord::number(21)}, "no clip for \"?\""},
        {"a word missing from the bank",
         {SpokenWord::number(2), {SpokenWord::Kind::Minus}},
         "no clip for \"minus\""},
        {"clips of two rates",
         {SpokenWord::number(7), SpokenWord::praise(2)},
         "22050 Hz and 16000 Hz"},
        {"only a break", {{SpokenWord::Kind::Break}}, "no word to say"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = assembleSentence({VoiceLanguage::Russian, c.words}, bank());
        ASSERT_TRUE(std::holds_alternative<std::string>(made));
        EXPECT_NE(std::get<std::string>(made).find(c.reason), std::string::npos)
            << std::get<std::string>(made);
    }
}

}  // namespace
}  // namespace kutyapik
