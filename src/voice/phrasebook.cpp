/*
 * Holds the phrases of both languages and turns a word into its text, its clip name or its part of
 * a written sentence. A word's kind picks a field of the table and its value an entry, so textOf
 * decides whether a word exists: clipName asks it first, and spokenText writes "?" where it gives
 * nothing. The bank is baked from vocabulary, so a word left out there gets no clip even if it has
 * a text. Clip names do not depend on the language, so one utterance can be looked up in the bank
 * of either.
 */
#include "phrasebook.h"

#include <array>

namespace kutyapik {

namespace {

// One language's table. An array given too few entries still compiles and ends in empty texts,
// which count as words outside the vocabulary; one given too many does not compile.
struct Phrases {
    std::array<std::string_view, kHighestSpokenNumber + 1> numbers;
    std::string_view plus;
    std::string_view minus;
    std::string_view makes;
    std::array<std::string_view, kPraiseCount> praise;
    // In the order of Guidance.
    std::array<std::string_view, 3> guidance;
};

// Russian numerals in the nominative, as a sum is read aloud: «семь плюс два будет девять».
constexpr Phrases kRussian{
    .numbers = {"ноль",       "один",        "два",        "три",          "четыре",
                "пять",       "шесть",       "семь",       "восемь",       "девять",
                "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать",
                "двадцать"},
    .plus = "плюс",
    .minus = "минус",
    .makes = "будет",
    .praise = {"Молодец!", "Отлично!", "Здорово!", "Правильно!", "Умница!", "Ура, спасён!"},
    // Worded for espeak-ng's Russian: it reads a lone «к» as the letter («ка привидению») and
    // stresses «стрелкАми»; «до» and «стрелочками» it says as a child hears them.
    .guidance = {"Сложи числа и стрелочками доведи его до привидения с ответом!",
                 "Вычти число и стрелочками доведи его до привидения с ответом!",
                 "Я загадаю примеры. Стрелочками доведи его до привидения с ответом!"},
};

constexpr Phrases kEnglish{
    .numbers = {"zero",     "one",     "two",     "three",     "four",     "five",     "six",
                "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"},
    .plus = "plus",
    .minus = "minus",
    .makes = "is",
    // "Hurray": espeak-ng stresses "Hooray" on its first syllable.
    .praise = {"Well done!", "Great!", "That's right!", "Super!", "Clever you!", "Hurray, saved!"},
    .guidance = {"Add the numbers, and steer him with the arrows to the ghost with the answer!",
                 "Take the number away, and steer him with the arrows to the ghost with the "
                 "answer!",
                 "I'll pick the sums. Steer him with the arrows to the ghost with the answer!"},
};

// Indexed by the same value as Phrases::guidance, so both keep one order. The names become part of
// clip names: after a change here the banks must be baked again, or the clips are not found.
constexpr std::array<std::string_view, 3> kGuidanceNames{"addition", "subtraction", "practice"};

const Phrases& phrasesOf(VoiceLanguage language) {
    return language == VoiceLanguage::English ? kEnglish : kRussian;
}

// For a table of 6 entries, 0 to 5 pass, and -1 and 6 do not.
bool inRange(int value, std::size_t size) {
    return value >= 0 && static_cast<std::size_t>(value) < size;
}

}  // namespace

// The order is only that of the clips in the bank, since they are found by name. A word listed
// twice would make readVoiceBank refuse the whole bank.
std::vector<SpokenWord> vocabulary() {
    std::vector<SpokenWord> words;
    for (int n = 0; n <= kHighestSpokenNumber; ++n) {
        words.push_back(SpokenWord::number(n));
    }
    words.push_back({SpokenWord::Kind::Plus});
    words.push_back({SpokenWord::Kind::Minus});
    words.push_back({SpokenWord::Kind::Makes});
    for (int n = 0; n < kPraiseCount; ++n) {
        words.push_back(SpokenWord::praise(n));
    }
    for (const Guidance guidance :
         {Guidance::Addition, Guidance::Subtraction, Guidance::Practice}) {
        words.push_back(SpokenWord::guidance(guidance));
    }
    return words;
}

// The views point into the constant tables or at literals, so they stay valid after the call.
std::string_view textOf(SpokenWord word, VoiceLanguage language) {
    const Phrases& phrases = phrasesOf(language);
    switch (word.kind) {
        case SpokenWord::Kind::Number:
            return inRange(word.value, phrases.numbers.size()) ? phrases.numbers[word.value] : "";
        case SpokenWord::Kind::Plus:
            return phrases.plus;
        case SpokenWord::Kind::Minus:
            return phrases.minus;
        case SpokenWord::Kind::Makes:
            return phrases.makes;
        case SpokenWord::Kind::Praise:
            return inRange(word.value, phrases.praise.size()) ? phrases.praise[word.value] : "";
        case SpokenWord::Kind::Guidance:
            return inRange(word.value, phrases.guidance.size()) ? phrases.guidance[word.value] : "";
        case SpokenWord::Kind::Break:
            return "";
    }
    // Reached only by a kind that is none of the enumerators; without a default in the switch, a
    // compiler can warn of a new kind left out.
    return "";
}

std::string clipName(SpokenWord word) {
    // Asks only whether the word exists; Russian serves for both languages, as their tables have
    // the same sizes. It also keeps the kGuidanceNames index below in range: a guidance value of 3
    // has no text and returns here.
    if (textOf(word, VoiceLanguage::Russian).empty()) {
        return {};
    }
    switch (word.kind) {
        case SpokenWord::Kind::Number:
            return "number-" + std::to_string(word.value);
        case SpokenWord::Kind::Plus:
            return "plus";
        case SpokenWord::Kind::Minus:
            return "minus";
        case SpokenWord::Kind::Makes:
            return "makes";
        case SpokenWord::Kind::Praise:
            return "praise-" + std::to_string(word.value);
        case SpokenWord::Kind::Guidance:
            return "guidance-" + std::string(kGuidanceNames[word.value]);
        case SpokenWord::Kind::Break:
            break;
    }
    return {};
}

std::string spokenText(const Utterance& utterance) {
    std::string text;
    for (const SpokenWord& word : utterance.words) {
        if (word.kind == SpokenWord::Kind::Break) {
            // The stop follows the word directly and the next word adds the space: seven, plus,
            // two, Break, praise 0 reads "seven plus two. Well done!" in English. Two Breaks in a
            // row write two stops.
            text += '.';
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        const std::string_view written = textOf(word, utterance.language);
        text += written.empty() ? std::string_view("?") : written;
    }
    return text;
}

// bake_voice uses this code both as the start of the espeak-ng voice name and as the bank's file
// name, so a change here changes both.
std::string_view languageCode(VoiceLanguage language) {
    return language == VoiceLanguage::English ? "en" : "ru";
}

// The match is exact: "RU" gives English.
VoiceLanguage voiceLanguageOf(std::string_view code) {
    return code == "ru" ? VoiceLanguage::Russian : VoiceLanguage::English;
}

}  // namespace kutyapik
