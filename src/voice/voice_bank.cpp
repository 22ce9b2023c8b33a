/*
 * Writes clips as one string of bytes and reads such bytes back. The two functions go through the
 * same fields in the same order, so a change of layout must be made in both, with a new kVersion,
 * as the reader takes that version alone. The reader moves a BankCursor once from front to back
 * and returns a reason at the first mismatch, so a bank comes out only if the whole input fits.
 * Samples are not decoded on reading: a clip keeps a view of its bytes, and sample() builds one
 * value when asked.
 */
#include "voice_bank.h"

#include <optional>

#include "little_endian.h"

namespace kutyapik {

namespace {

constexpr std::string_view kMagic = "KTYVOICE";
constexpr std::uint32_t kVersion = 1;

// Plain ranges do not depend on the locale, and a negative char simply fails them.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Reads the bank front to back; every read checks what remains first.
class BankCursor {
public:
    explicit BankCursor(std::string_view bytes) : rest_(bytes) {}

    std::size_t remaining() const { return rest_.size(); }

    // A take of more than remains leaves the cursor where it was.
    std::optional<std::string_view> take(std::size_t count) {
        if (count > rest_.size()) {
            return std::nullopt;
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Starts at the highest byte, which comes last: 01 02 gives 0x0201, or 513. Without the
    // unsigned cast, a byte from 0x80 up could be sign-extended and spoil the higher bits. At most
    // 4 bytes fit the result.
    std::optional<std::uint32_t> number(int bytes) {
        const std::optional<std::string_view> taken = take(static_cast<std::size_t>(bytes));
        if (!taken) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            value =
                (value << 8) | static_cast<unsigned char>((*taken)[static_cast<std::size_t>(i)]);
        }
        return value;
    }

private:
    std::string_view rest_;
};

}  // namespace

// The index is not checked, so it must be below sampleCount(). Building the value from single
// bytes needs no alignment and no particular byte order of the machine: FE FF gives 0xFFFE, which
// is -2.
std::int16_t BankedClip::sample(std::size_t index) const {
    const auto low = static_cast<unsigned char>(littleEndianSamples[2 * index]);
    const auto high = static_cast<unsigned char>(littleEndianSamples[2 * index + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The map's std::less<> lets a string_view be looked up without making a string. The pointer is
// into this bank's map and must not outlive it.
const BankedClip* VoiceBank::find(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::string writeVoiceBank(const std::vector<VoiceClip>& clips) {
    std::string out(kMagic);
    appendLittleEndian(out, kVersion, 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(clips.size()), 4);
    for (const VoiceClip& clip : clips) {
        // A clip named "plus" with 100 samples takes 2 + 4 + 4 + 4 + 200 = 214 bytes.
        appendLittleEndian(out, static_cast<std::uint32_t>(clip.name.size()), 2);
        out += clip.name;
        appendLittleEndian(out, static_cast<std::uint32_t>(clip.sampleRate), 4);
        appendLittleEndian(out, static_cast<std::uint32_t>(clip.samples.size()), 4);
        for (const std::int16_t sample : clip.samples) {
            appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return out;
}

std::variant<VoiceBank, std::string> readVoiceBank(std::string_view bytes,
                                                   const VoiceBankBounds& bounds) {
    BankCursor cursor(bytes);
    // Input shorter than the magic, empty input included, gives no value here, which also compares
    // unequal.
    if (cursor.take(kMagic.size()) != kMagic) {
        return std::string("is no voice bank");
    }
    const std::optional<std::uint32_t> version = cursor.number(4);
    if (!version) {
        return std::string("is cut short in its header");
    }
    if (*version != kVersion) {
        return "is a voice bank of version " + std::to_string(*version) + ", not " +
               std::to_string(kVersion);
    }
    const std::optional<std::uint32_t> count = cursor.number(4);
    if (!count) {
        return std::string("is cut short in its header");
    }
    if (*count > bounds.mostClips) {
        return "holds " + std::to_string(*count) + " clips, more than the " +
               std::to_string(bounds.mostClips) + " a bank may hold";
    }
    VoiceBank bank;
    std::size_t totalSamples = 0;
    for (std::uint32_t index = 0; index < *count; ++index) {
        const std::string where = " in clip " + std::to_string(index + 1);
        const std::optional<std::uint32_t> nameLength = cursor.number(2);
        if (!nameLength) {
            return "is cut short" + where;
        }
        if (*nameLength == 0 || *nameLength > bounds.longestName) {
            return "has a clip name of " + std::to_string(*nameLength) + " bytes" + where;
        }
        const std::optional<std::string_view> name = cursor.take(*nameLength);
        const std::optional<std::uint32_t> rate = cursor.number(4);
        const std::optional<std::uint32_t> samples = cursor.number(4);
        // One test serves all three reads: if the name did not fit, the numbers after it were read
        // from the wrong place, but they are dropped here unused.
        if (!name || !rate || !samples) {
            return "is cut short" + where;
        }
        for (const char c : *name) {
            if (!isNameCharacter(c)) {
                return "has a clip name that is no name" + where;
            }
        }
        if (*rate < static_cast<std::uint32_t>(bounds.lowestRate) ||
            *rate > static_cast<std::uint32_t>(bounds.highestRate)) {
            return "has a sample rate of " + std::to_string(*rate) + " Hz" + where;
        }
        // Worked out in 64 bits, so that the product cannot wrap in 32 under wider bounds; 22050
        // Hz and 8 s allow 176400 samples.
        const std::uint64_t longest =
            std::uint64_t{*rate} * static_cast<std::uint64_t>(bounds.longestClipSeconds);
        if (*samples == 0 || *samples > longest) {
            return "has a clip of " + std::to_string(*samples) + " samples, longer than " +
                   std::to_string(bounds.longestClipSeconds) + " s or empty," + where;
        }
        // The clip's own cap was checked above, so the sum passes the limit by less than one clip
        // before it is refused.
        totalSamples += *samples;
        if (totalSamples > bounds.mostSamples) {
            return "holds more than " + std::to_string(bounds.mostSamples) + " samples";
        }
        // Checked before the take: the count is at most 8 s of 48 kHz, so twice it cannot wrap.
        const std::optional<std::string_view> data = cursor.take(std::size_t{*samples} * 2);
        if (!data) {
            return "is cut short" + where + " (" + std::string(*name) + ")";
        }
        // emplace keeps the first clip of a name and reports false for the second. The name is
        // copied, while the samples stay a view into `bytes`.
        if (!bank.clips.emplace(std::string(*name), BankedClip{static_cast<int>(*rate), *data})
                 .second) {
            return "holds clip " + std::string(*name) + " twice";
        }
    }
    if (cursor.remaining() != 0) {
        return "has " + std::to_string(cursor.remaining()) + " bytes after its last clip";
    }
    return bank;
}

}  // namespace kutyapik
