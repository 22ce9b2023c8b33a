#pragma once

// The voice's banks for the sound thread: each language's bank read once, at its first sentence,
// and kept, with the reason a bank cannot be used kept as well, so a broken bank costs one read.
// Where the bytes come from is a source, the banks built into the program unless a test says
// otherwise.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "utterance.h"
#include "voice_bank.h"

namespace kutyapik {

// A language's bank: bytes that outlive every VoiceBanks reading them, or why there are none.
using VoiceBankSource =
    std::function<std::variant<std::string_view, std::string>(VoiceLanguage language)>;

// The banks the build rendered (src/voice/bake_voice.cpp), kept uncompressed in the program as
// ":/voice/ru.bank" and ":/voice/en.bank" and read where they lie: no copy on the heap.
std::variant<std::string_view, std::string> builtInVoiceBank(VoiceLanguage language);

class VoiceBanks {
public:
    explicit VoiceBanks(VoiceBankSource source);

    // The bank of `language`, or null with why not.
    const VoiceBank* bank(VoiceLanguage language, std::string& whyNot);

private:
    VoiceBankSource source_;
    std::array<std::optional<std::variant<VoiceBank, std::string>>, 2> read_;
};

}  // namespace kutyapik
