/*
 * Finds a language's voice bank among the program's resources, and turns a source's bytes into a
 * bank at the first request for that language. What came of it, bank or reason, stays in `read_`,
 * and later requests are answered from there.
 */
#include "voice_banks.h"

#include <QResource>
#include <QString>

#include "phrasebook.h"

namespace kutyapik {

std::variant<std::string_view, std::string> builtInVoiceBank(VoiceLanguage language) {
    const QString name = QStringLiteral(":/voice/%1.bank").arg(languageCode(language).data());
    const QResource resource(name);
    if (!resource.isValid()) {
        return std::string("is not built into the program");
    }
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return std::string("is built in compressed, and is only read uncompressed");
    }
    // The resource's bytes lie in the program for as long as it runs.
    return std::string_view(reinterpret_cast<const char*>(resource.data()),
                            static_cast<std::size_t>(resource.size()));
}

VoiceBanks::VoiceBanks(VoiceBankSource source) : source_(std::move(source)) {}

const VoiceBank* VoiceBanks::bank(VoiceLanguage language, std::string& whyNot) {
    // No lock guards the slots, so two threads must not call this at once.
    auto& read = read_[language == VoiceLanguage::English ? 1 : 0];
    if (!read) {
        std::variant<std::string_view, std::string> bytes =
            source_ ? source_(language) : std::string("has no source");
        if (auto* problem = std::get_if<std::string>(&bytes)) {
            read = std::move(*problem);
        } else {
            read = readVoiceBank(std::get<std::string_view>(bytes));
        }
    }
    if (const auto* problem = std::get_if<std::string>(&*read)) {
        whyNot = *problem;
        return nullptr;
    }
    // Points into `read_`: a filled slot is not assigned again, so the bank stays put as long as
    // this object does.
    return &std::get<VoiceBank>(*read);
}

}  // namespace kutyapik
