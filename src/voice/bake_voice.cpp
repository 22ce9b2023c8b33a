// Renders at build time, with espeak-ng, every word of the voice's vocabulary in every language it
// speaks, and writes one voice bank a language (voice_bank.h) to the folder named on the command
// line ("ru.bank", "en.bank"), which the build keeps in the program. The program itself never runs
// a speech engine: a clip plays within milliseconds of being asked for, on any machine.
//
// The engine is espeak-ng's library, synchronous, its samples collected by the callback; no
// daemon, no network, and the same text gives the same samples on every build.

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "phrasebook.h"
#include "voice_bank.h"

namespace {

using namespace kutyapik;

// espeak-ng's slower speech for young listeners: its normal rate is 175 words a minute, which
// runs a sum's words together for a child of four.
constexpr int kWordsPerMinute = 135;
// A female variant: a higher voice, which espeak-ng documents as its female variants.
constexpr std::string_view kVariant = "+f3";
// Samples quieter than this (about -40 dB) at either end are the engine's silence.
constexpr int kSilence = 330;
// Kept either side of the speech, so a soft first consonant is not cut.
constexpr int kMarginMilliseconds = 10;

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples != nullptr && count > 0 && events != nullptr && events->user_data != nullptr) {
        auto& collected = *static_cast<std::vector<std::int16_t>*>(events->user_data);
        collected.insert(collected.end(), samples, samples + count);
    }
    return 0;  // go on
}

std::vector<std::int16_t> trimmed(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto loud = [](std::int16_t sample) { return std::abs(int{sample}) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        return {};
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const std::ptrdiff_t margin = sampleRate * kMarginMilliseconds / 1000;
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - samples.begin()) - margin);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()),
                                                        (last - samples.begin()) + margin);
    return {samples.begin() + begin, samples.begin() + end};
}

bool bake(VoiceLanguage language, int sampleRate, const std::filesystem::path& folder) {
    const std::string voice = std::string(languageCode(language)) + std::string(kVariant);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        std::cerr << "bake_voice: espeak-ng has no voice " << voice << "\n";
        return false;
    }
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    std::vector<VoiceClip> clips;
    for (const SpokenWord word : vocabulary()) {
        const std::string text(textOf(word, language));
        std::vector<std::int16_t> samples;
        if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, &samples) != EE_OK) {
            std::cerr << "bake_voice: espeak-ng cannot say \"" << text << "\"\n";
            return false;
        }
        VoiceClip clip{clipName(word), sampleRate, trimmed(samples, sampleRate)};
        if (clip.samples.empty()) {
            std::cerr << "bake_voice: \"" << text << "\" came out silent\n";
            return false;
        }
        clips.push_back(std::move(clip));
    }
    const std::filesystem::path file = folder / (std::string(languageCode(language)) + ".bank");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bank = writeVoiceBank(clips);
    out.write(bank.data(), static_cast<std::streamsize>(bank.size()));
    out.close();
    if (!out) {
        std::cerr << "bake_voice: cannot write " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bake_voice <folder for ru.bank and en.bank>\n";
        return 2;
    }
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) {
        std::cerr << "bake_voice: espeak-ng cannot start (is espeak-ng-data installed?)\n";
        return 1;
    }
    espeak_SetSynthCallback(collectSamples);
    bool baked = true;
    for (const VoiceLanguage language : {VoiceLanguage::Russian, VoiceLanguage::English}) {
        baked = baked && bake(language, sampleRate, argv[1]);
    }
    espeak_Terminate();
    return baked ? 0 : 1;
}
