/*
 * Joins an utterance's clips into one run of samples in two passes. The first finds each word's
 * clip and notes the silence before it, returning a reason at the first word that fails. The
 * second copies silence and samples, and runs only once the total is within bounds. The pieces
 * point into the bank, but the finished sentence owns its samples and does not need the bank any
 * more.
 */
#include "spoken_sentence.h"

#include <cstdint>

#include "phrasebook.h"

namespace kutyapik {

namespace {

// Rounds down: 75 ms at 22050 Hz is 1653 samples. Dividing by 1000 before multiplying would turn
// any length under a second into 0.
std::size_t samplesOf(std::chrono::milliseconds length, int sampleRate) {
    return static_cast<std::size_t>(length.count()) * static_cast<std::size_t>(sampleRate) / 1000;
}

// A clip and the silence before it.
struct Piece {
    const BankedClip* clip = nullptr;
    std::size_t silenceBefore = 0;
};

}  // namespace

std::chrono::milliseconds SpokenSentence::length() const {
    // A default sentence has rate 0, which must not reach the division.
    if (sampleRate <= 0) {
        return std::chrono::milliseconds(0);
    }
    return std::chrono::milliseconds(static_cast<std::int64_t>(samples.size()) * 1000 / sampleRate);
}

std::variant<SpokenSentence, std::string> assembleSentence(const Utterance& utterance,
                                                           const VoiceBank& bank,
                                                           const SentenceBounds& bounds) {
    if (utterance.words.size() > bounds.mostWords) {
        return "has " + std::to_string(utterance.words.size()) + " words, more than the " +
               std::to_string(bounds.mostWords) + " said at once";
    }
    std::vector<Piece> pieces;
    int sampleRate = 0;
    bool pauseBefore = false;
    for (const SpokenWord& word : utterance.words) {
        if (word.kind == SpokenWord::Kind::Break) {
            // A Break before the first word leaves this false, and one after the last sets a flag
            // that no word uses. Several in a row set the same flag, so they make one pause.
            pauseBefore = !pieces.empty();
            continue;
        }
        const std::string name = clipName(word);
        const BankedClip* clip = name.empty() ? nullptr : bank.find(name);
        if (clip == nullptr) {
            return "has no clip for \"" + std::string(name.empty() ? "?" : name) + "\"";
        }
        // 0 means that no clip has been taken yet, so the first clip sets the rate for the rest.
        if (sampleRate != 0 && clip->sampleRate != sampleRate) {
            return "mixes clips of " + std::to_string(sampleRate) + " Hz and " +
                   std::to_string(clip->sampleRate) + " Hz";
        }
        sampleRate = clip->sampleRate;
        const std::chrono::milliseconds gap = pieces.empty() ? std::chrono::milliseconds(0)
                                              : pauseBefore  ? bounds.breakPause
                                                             : bounds.wordGap;
        pieces.push_back({clip, samplesOf(gap, clip->sampleRate)});
        pauseBefore = false;
    }
    if (pieces.empty()) {
        return std::string("has no word to say");
    }
    // At most 24 clips of at most 8 s each at 48 kHz: the sum cannot wrap.
    std::size_t total = 0;
    for (const Piece& piece : pieces) {
        total += piece.silenceBefore + piece.clip->sampleCount();
    }
    // Silence counts too; a sentence of exactly the longest length still passes.
    if (total > samplesOf(bounds.longest, sampleRate)) {
        return "would last longer than " + std::to_string(bounds.longest.count()) + " ms";
    }
    SpokenSentence sentence{sampleRate, {}};
    sentence.samples.reserve(total);
    for (const Piece& piece : pieces) {
        sentence.samples.insert(sentence.samples.end(), piece.silenceBefore, 0);
        const std::size_t count = piece.clip->sampleCount();
        for (std::size_t i = 0; i < count; ++i) {
            sentence.samples.push_back(piece.clip->sample(i));
        }
    }
    return sentence;
}

}  // namespace kutyapik
