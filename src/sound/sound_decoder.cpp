/*
 * Turns the bytes of a sound file into a plain WAVE, a 44-byte header followed by whole frames, or
 * into a text telling why it cannot be played. What starts with "RIFF" is walked chunk by chunk
 * and its samples are copied as they are; everything else is fed to mpg123 and comes out as 16-bit
 * PCM. Both ways hold format and length against the caller's bounds before makeWave writes the
 * result. Samples already in memory go straight to makeWave, with no bounds applied. Nothing is
 * kept between calls.
 */
#include "sound_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "little_endian.h"

namespace kutyapik {

namespace {

// Codes of the WAVE format chunk. Extensible is a wrapper: checkedWave replaces it with the code
// found further on in the chunk, before the format is judged.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

// Goes from the last byte down, so the last one ends up on top: 44 AC 00 00 gives 0xAC44, 44100.
// The caller makes sure that the bytes are there and that `count` is at most 4.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and would
        // set all the bits above it.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct WaveFormat {
    std::uint16_t tag = 0;  // kFormatPcm or kFormatFloat
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    // One sample for each channel: 16-bit stereo gives 2 * 2 = 4. It can be zero until
    // formatProblem has passed the format, so divide by it only after that.
    std::uint32_t frameBytes() const { return channels * (bits / 8u); }
};

std::string cannotDecode(const std::string& why) {
    return "cannot be decoded (" + why + ")";
}

// Cuts, never rounds: 119.9 gives "119 s" and 150 gives "2 min".
std::string durationText(double seconds) {
    if (seconds < 120) {
        return std::to_string(static_cast<long long>(seconds)) + " s";
    }
    return std::to_string(static_cast<long long>(seconds / 60)) + " min";
}

// Why `format` is not a real sound's, or nothing.
std::optional<std::string> formatProblem(const WaveFormat& format, const SoundBounds& bounds) {
    // Width and code are judged together: 24 bits pass only as PCM, 32 bits as either. Every width
    // let through is a multiple of 8, so frameBytes() loses nothing in its division.
    const bool pcmBits = format.tag == kFormatPcm && (format.bits == 8 || format.bits == 16 ||
                                                      format.bits == 24 || format.bits == 32);
    const bool floatBits = format.tag == kFormatFloat && format.bits == 32;
    if (!pcmBits && !floatBits) {
        return "is refused: a WAVE of " + std::to_string(format.bits) + "-bit samples in format " +
               std::to_string(format.tag) + "; only 8 to 32-bit PCM or 32-bit floating point play";
    }
    // Zero channels must end here, as checkedWave later divides by the frame size.
    if (format.channels < 1 || format.channels > bounds.mostChannels) {
        return "is refused: " + std::to_string(format.channels) + " channels, where 1 to " +
               std::to_string(bounds.mostChannels) + " are allowed";
    }
    if (format.rate < static_cast<std::uint32_t>(bounds.lowestRate) ||
        format.rate > static_cast<std::uint32_t>(bounds.highestRate)) {
        return "is refused: a sample rate of " + std::to_string(format.rate) + " Hz, where " +
               std::to_string(bounds.lowestRate) + " to " + std::to_string(bounds.highestRate) +
               " Hz are allowed";
    }
    return std::nullopt;
}

std::optional<std::string> lengthProblem(std::size_t frames, std::uint32_t rate,
                                         const SoundBounds& bounds) {
    // Divided as floating point, so a fraction of a second counts: with a bound of 30 s at 44100
    // Hz, 1323000 frames pass and 1323001 do not.
    const double seconds = static_cast<double>(frames) / rate;
    if (seconds > static_cast<double>(bounds.longest.count())) {
        return "is refused: it lasts " + durationText(seconds) + ", longer than the " +
               std::to_string(bounds.longest.count()) + " s a sound may last";
    }
    return std::nullopt;
}

PlainWave makeWave(const WaveFormat& format, std::string_view samples) {
    const std::uint32_t frameBytes = format.frameBytes();
    std::string out;
    // The header is 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk head.
    out.reserve(44 + samples.size());
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes, the name and the size itself: 44 - 8 = 36, plus
    // the samples.
    appendLittleEndian(out, static_cast<std::uint32_t>(36 + samples.size()), 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, format.tag, 2);
    appendLittleEndian(out, format.channels, 2);
    appendLittleEndian(out, format.rate, 4);
    // Bytes per second: 44100 Hz in frames of 4 bytes gives 176400.
    appendLittleEndian(out, format.rate * frameBytes, 4);
    appendLittleEndian(out, frameBytes, 2);
    appendLittleEndian(out, format.bits, 2);
    out += "data";
    appendLittleEndian(out, static_cast<std::uint32_t>(samples.size()), 4);
    out += samples;
    return PlainWave{std::move(out)};
}

// Needs the 12 header bytes that plainWave has checked. The first format chunk and the first data
// chunk count, in either order; other chunks are skipped.
std::variant<PlainWave, std::string> checkedWave(std::string_view bytes,
                                                 const SoundBounds& bounds) {
    std::optional<WaveFormat> format;
    std::optional<std::string_view> samples;
    // The chunks after "RIFF", the size and "WAVE"; each is padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes.size() && !(format && samples);) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t declared = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may declare more than the file holds, as when the file was cut short; what is
        // there is used. With 1000 declared and 600 left, the size is 600.
        const std::size_t size = std::min<std::size_t>(declared, bytes.size() - body);
        if (id == "fmt " && !format) {
            if (size < 16) {
                return cannotDecode("its format chunk is too short");
            }
            WaveFormat read{static_cast<std::uint16_t>(littleEndian(bytes, body, 2)),
                            static_cast<std::uint16_t>(littleEndian(bytes, body + 2, 2)),
                            littleEndian(bytes, body + 4, 4),
                            static_cast<std::uint16_t>(littleEndian(bytes, body + 14, 2))};
            // Read here but compared only once the real format code is known and the format has
            // been accepted.
            const std::uint32_t blockAlign = littleEndian(bytes, body + 12, 2);
            if (read.tag == kFormatExtensible) {
                // The real code takes the two bytes at offset 24, hence 26.
                if (size < 26) {
                    return cannotDecode("its extensible format chunk is too short");
                }
                read.tag = static_cast<std::uint16_t>(littleEndian(bytes, body + 24, 2));
            }
            if (const std::optional<std::string> problem = formatProblem(read, bounds)) {
                return *problem;
            }
            // Cutting the samples by a frame size the file does not agree with would mix up its
            // channels.
            if (blockAlign != read.frameBytes()) {
                return cannotDecode("its frames are " + std::to_string(blockAlign) +
                                    " bytes, where its format makes them " +
                                    std::to_string(read.frameBytes()));
            }
            format = read;
        } else if (id == "data" && !samples) {
            samples = bytes.substr(body, size);
        }
        // Steps by the declared size, not the shortened one, so a chunk reaching past the end also
        // ends the walk. A declared 5 moves on by 6.
        at = body + static_cast<std::size_t>(declared) + (declared & 1u);
    }
    if (!format || !samples) {
        return cannotDecode(format ? "a WAVE without samples" : "a WAVE without a format");
    }
    // An incomplete last frame is dropped: 1003 bytes in frames of 4 make 250 frames, and 1000
    // bytes are kept.
    const std::size_t frames = samples->size() / format->frameBytes();
    if (frames == 0) {
        return cannotDecode("a WAVE without samples");
    }
    if (const std::optional<std::string> problem = lengthProblem(frames, format->rate, bounds)) {
        return *problem;
    }
    return makeWave(*format, samples->substr(0, frames * format->frameBytes()));
}

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

std::variant<PlainWave, std::string> decodedMp3(std::string_view bytes, const SoundBounds& bounds) {
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, Mpg123Deleter> decoder(mpg123_new(nullptr, &error));
    if (!decoder) {
        return cannotDecode(std::string("no MP3 decoder: ") + mpg123_plain_strerror(error));
    }
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // 16-bit samples at the stream's own rate and channels, which MP3 keeps to 8 to 48 kHz.
    mpg123_format_none(decoder.get());
    // The table belongs to mpg123 and is not freed here.
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open_feed(decoder.get()) != MPG123_OK) {
        return cannotDecode(mpg123_strerror(decoder.get()));
    }
    // Fed a piece at a time, so the decoder never holds a copy of the whole file.
    constexpr std::size_t kFeedBytes = 64 * 1024;
    // Both the count of bytes handed over and the offset of the next piece.
    std::size_t fed = 0;

    std::optional<WaveFormat> format;
    std::size_t mostBytes = 0;
    std::string samples;
    unsigned char block[16384];
    while (true) {
        std::size_t got = 0;
        const int result = mpg123_read(decoder.get(), block, sizeof block, &got);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
            const WaveFormat now{kFormatPcm, static_cast<std::uint16_t>(channels),
                                 static_cast<std::uint32_t>(rate), 16};
            if (format && (now.rate != format->rate || now.channels != format->channels)) {
                break;  // a stream that changes its format midway ends where it changes
            }
            if (const std::optional<std::string> problem = formatProblem(now, bounds)) {
                return *problem;
            }
            format = now;
            // One frame over the bound tells a sound that is too long.
            mostBytes =
                static_cast<std::size_t>(bounds.longest.count()) * now.rate * now.frameBytes() +
                now.frameBytes();
            continue;
        }
        // Comes before the result is judged, so bytes delivered together with a call for more
        // input or the end are kept.
        if (got > 0 && format) {
            // Tested before appending, so `samples` never outgrows the limit, however much a small
            // file unpacks to. For 30 s of 44100 Hz stereo that is 5292000 bytes plus one frame of
            // 4.
            if (samples.size() + got > mostBytes) {
                return "is refused: it lasts longer than the " +
                       std::to_string(bounds.longest.count()) + " s a sound may last";
            }
            samples.append(reinterpret_cast<const char*>(block), got);
        }
        if (result == MPG123_NEED_MORE && fed < bytes.size()) {
            const std::size_t piece = std::min(kFeedBytes, bytes.size() - fed);
            if (mpg123_feed(decoder.get(),
                            reinterpret_cast<const unsigned char*>(bytes.data()) + fed,
                            piece) != MPG123_OK) {
                return cannotDecode(mpg123_strerror(decoder.get()));
            }
            fed += piece;
            continue;
        }
        // Once all the input is fed, a call for more is the ordinary end of the stream.
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            break;
        }
        if (result != MPG123_OK) {
            if (!samples.empty()) {
                break;  // damage after good sound: the good part plays, as a player would
            }
            return cannotDecode(mpg123_strerror(decoder.get()));
        }
    }
    // Bytes that are no sound at all can run out without a format ever being announced, so this is
    // tested before `format` is used.
    if (!format || samples.size() < format->frameBytes()) {
        return cannotDecode("neither a WAVE nor an MP3 sound");
    }
    const std::size_t frames = samples.size() / format->frameBytes();
    return makeWave(*format, std::string_view(samples).substr(0, frames * format->frameBytes()));
}

}  // namespace

std::variant<PlainWave, std::string> plainWave(std::string_view bytes, const SoundBounds& bounds) {
    if (bytes.starts_with("RIFF")) {
        // The size is tested first because substr throws when it starts past the end.
        if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE") {
            return cannotDecode("a RIFF file that is not a WAVE");
        }
        return checkedWave(bytes, bounds);
    }
    return decodedMp3(bytes, bounds);
}

// Rate and length are the caller's to keep sensible. No samples give a header with an empty data
// chunk.
PlainWave monoPcmWave(int sampleRate, std::span<const std::int16_t> samples) {
    std::string bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples) {
        // The cast keeps the two's complement bits: -2 becomes 0xFFFE, written as FE FF.
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return makeWave(WaveFormat{.tag = kFormatPcm,
                               .channels = 1,
                               .rate = static_cast<std::uint32_t>(sampleRate),
                               .bits = 16},
                    bytes);
}

}  // namespace kutyapik
