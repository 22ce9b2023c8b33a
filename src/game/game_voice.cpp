/*
 * Builds short sentences from numbers, signs and set phrases and passes them to the sound service.
 * The event methods pick a sentence, the static builders make it or return nothing when a number
 * cannot be spoken, and say drops it if the voice is off, no sound is set or there is no sentence.
 * Which guidance was heard and which praise came last is remembered between calls.
 */
#include "game_voice.h"

namespace kutyapik {

namespace {

bool sayable(int number) {
    return number >= 0 && number <= kHighestSpokenNumber;
}

bool sayable(const Fact& sum) {
    return sayable(sum.number) && sayable(sum.operand) && sayable(sum.answer());
}

SpokenWord signOf(PlayMode mode) {
    return {mode == PlayMode::Addition ? SpokenWord::Kind::Plus : SpokenWord::Kind::Minus};
}

// SplitMix64: enough to vary a word of praise, and the same from the same seed.
std::uint64_t nextRandom(std::uint64_t& state) {
    // Only the fixed step is stored back into state; the mixing works on a copy, so the sequence
    // depends on the seed alone.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31u);
}

}  // namespace

void GameVoice::speakThrough(SoundService& sound, VoiceLanguage language, std::uint64_t seed) {
    sound_ = &sound;
    language_ = language;
    random_ = seed;
}

void GameVoice::setOn(bool on) {
    if (on_ && !on && sound_ != nullptr) {
        // The empty utterance replaces what is being said. It goes out only on the change from on
        // to off.
        sound_->say(Utterance{language_, {}});
    }
    on_ = on;
}

void GameVoice::modeStarted(Guidance guidance) {
    // Set even when the guidance is not spoken now, so that repeat can still say it later.
    playing_ = guidance;
    // Guidance not said (the voice off) is still to be heard once the voice is on.
    bool& heard = guided_[static_cast<std::size_t>(guidance)];
    if (!heard && on_ && sound_ != nullptr) {
        heard = true;
        say(Utterance{language_, {SpokenWord::guidance(guidance)}});
    }
}

void GameVoice::listenerChanged() {
    guided_ = {};
}

void GameVoice::sumInSight(const Fact& sum) {
    say(question(sum, language_));
}

void GameVoice::repeat(const std::optional<Fact>& sumInSight) {
    if (sumInSight) {
        say(question(*sumInSight, language_));
    } else if (playing_) {
        say(Utterance{language_, {SpokenWord::guidance(*playing_)}});
    }
}

void GameVoice::saved() {
    say(Utterance{language_, {SpokenWord::praise(nextPraise())}});
}

void GameVoice::lostInMode(const Fact& sum) {
    say(withAnswer(sum, language_));
}

void GameVoice::reteach(const Fact& sum) {
    say(reteaching(sum, language_));
}

std::optional<Utterance> GameVoice::question(const Fact& sum, VoiceLanguage language) {
    if (!sayable(sum.number) || !sayable(sum.operand)) {
        return std::nullopt;
    }
    return Utterance{
        language,
        {SpokenWord::number(sum.number), signOf(sum.mode), SpokenWord::number(sum.operand)}};
}

std::optional<Utterance> GameVoice::withAnswer(const Fact& sum, VoiceLanguage language) {
    if (!sayable(sum)) {
        return std::nullopt;
    }
    // The check above includes both numbers that question tests, so sentence holds a value here.
    std::optional<Utterance> sentence = question(sum, language);
    sentence->words.push_back({SpokenWord::Kind::Makes});
    sentence->words.push_back(SpokenWord::number(sum.answer()));
    return sentence;
}

// A subtraction is taught with the addition it undoes: 13 − 6 = 7, because 7 + 6 = 13.
std::optional<Utterance> GameVoice::reteaching(const Fact& sum, VoiceLanguage language) {
    std::optional<Utterance> sentence = withAnswer(sum, language);
    if (sentence && sum.mode == PlayMode::Subtraction) {
        // The addition uses the same three numbers, already found sayable, so it is read without a
        // check of its own.
        const std::optional<Utterance> addition =
            withAnswer(Fact{PlayMode::Addition, sum.answer(), sum.operand}, language);
        sentence->words.push_back({SpokenWord::Kind::Break});
        sentence->words.insert(sentence->words.end(), addition->words.begin(),
                               addition->words.end());
    }
    return sentence;
}

void GameVoice::say(const std::optional<Utterance>& utterance) {
    if (on_ && sound_ != nullptr && utterance) {
        sound_->say(*utterance);
    }
}

int GameVoice::nextPraise() {
    // Any of the others than the last, alike.
    const int choices = lastPraise_ ? kPraiseCount - 1 : kPraiseCount;
    int praise = static_cast<int>(nextRandom(random_) % static_cast<std::uint64_t>(choices));
    // Skips over the last praise by shifting the draw. With five praises and 2 said last, the draw
    // is 0 to 3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4. This needs kPraiseCount above 1, or
    // the modulo would be by zero.
    if (lastPraise_ && praise >= *lastPraise_) {
        ++praise;
    }
    lastPraise_ = praise;
    return praise;
}

}  // namespace kutyapik
