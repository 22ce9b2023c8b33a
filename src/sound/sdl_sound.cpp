#include "sdl_sound.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <utility>

#include <QFile>
#include <QString>

#include "media_command.h"
#include "phrasebook.h"
#include "sdl_mixer_library.h"
#include "sound_decoder.h"
#include "spoken_sentence.h"
#include "watched_files.h"

namespace kutyapik {

namespace fs = std::filesystem;

namespace {

// Whether sound threads may load the sound stack yet (see SdlSound::holdSoundStack()), and which
// one has SDL's one mixer. A sound switched off may still be closing its device on a thread of its
// own while the next one starts: the next one's thread waits here until it is done, or until its
// own stop is requested.
struct SoundStackGate {
    std::mutex mutex;
    std::condition_variable_any changed;
    bool held = false;
    bool mixerTaken = false;

    // Takes the mixer once the stack is released and no other sound thread has it; false when
    // `stop` came first.
    bool takeMixer(std::stop_token stop) {
        std::unique_lock lock(mutex);
        if (!changed.wait(lock, stop, [this] { return !held && !mixerTaken; })) {
            return false;
        }
        mixerTaken = true;
        return true;
    }
    void giveBackMixer() {
        {
            const std::lock_guard lock(mutex);
            mixerTaken = false;
        }
        changed.notify_all();
    }
};

SoundStackGate& soundStackGate() {
    static SoundStackGate gate;
    return gate;
}

constexpr int kMixerFrequency = 44100;
constexpr int kMixerChannels = 2;         // stereo out; the mono files are spread over both
constexpr int kMixerBufferFrames = 1024;  // about 23 ms: a save sounds with the catch
constexpr int kPlaybackChannels = 8;
// More media sounds than this waiting for the thread are not worth playing late.
constexpr std::size_t kMostPendingMediaSounds = 4;

constexpr std::string_view kSoundSubject = "sound";
constexpr const char* kSilentUntilChanged = "; it stays silent until the file changes";

struct ChunkDeleter {
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    void operator()(Mix_Chunk* chunk) const { freeChunk(chunk); }
};
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace

// The audio device and the decoded sounds. Lives on the sound thread from start to end, so SDL is
// only ever called from that one thread.
class SdlSound::Mixer {
public:
    // Without the library (`sdl` null) there is no device.
    Mixer(const SdlMixerLibrary* sdl, const DataFiles& files, ProblemReport& problems)
        : sdl_(sdl), files_(files, kLargestFileBytes), problems_(problems) {
        if (sdl_ == nullptr) {
            return;
        }
        if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) {
            problems_.report(kSoundSubject, std::string("no audio device (") + sdl_->getError() +
                                                "); the game goes on without sound");
            return;
        }
        audioStarted_ = true;
        hasDevice_ = open();
    }

    ~Mixer() {
        if (mixerOpen_) {
            sdl_->haltChannel(-1);
        }
        voiceChunk_.reset();
        files_.forgetAll();
        builtIn_.clear();
        if (mixerOpen_) {
            sdl_->closeAudio();
        }
        if (audioStarted_) {
            sdl_->quitSubSystem(SDL_INIT_AUDIO);
        }
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Whether an audio device could be opened at the start.
    bool hasDevice() const { return hasDevice_; }
    int opens() const { return opens_; }

    // Opens the audio device, again after a silence closed it; false when there is none. Sounds
    // are decoded for the device's format, so a device that comes back in another format has them
    // decoded anew.
    bool open() {
        if (mixerOpen_) {
            return true;
        }
        if (!audioStarted_ || (everTried_ && !hasDevice_)) {
            return false;
        }
        everTried_ = true;
        if (sdl_->openAudio(kMixerFrequency, AUDIO_S16SYS, kMixerChannels, kMixerBufferFrames) !=
            0) {
            problems_.report(kSoundSubject, std::string("the audio device cannot be opened (") +
                                                sdl_->getError() +
                                                "); the game goes on without sound");
            return false;
        }
        mixerOpen_ = true;
        ++opens_;
        sdl_->allocateChannels(kPlaybackChannels);
        // Keeps the wave and voice channels out of Mix_PlayChannel(-1, ...), so media sounds
        // never cut a wave or the voice off.
        static_assert(kWaveChannel == 0 && kVoiceChannel == 1);
        sdl_->reserveChannels(kVoiceChannel + 1);
        DeviceFormat format;
        sdl_->querySpec(&format.frequency, &format.sampleFormat, &format.channels);
        if (format != deviceFormat_) {
            files_.forgetAll();
            builtIn_.clear();
            deviceFormat_ = format;
        }
        return true;
    }

    // Closes the audio device when nothing plays. An open device mixes silence all the time, which
    // costs a sound thread's worth of CPU while the game waits; it opens again for the next sound.
    void closeIfSilent() {
        if (mixerOpen_ && sdl_->playing(-1) == 0) {
            sdl_->closeAudio();
            mixerOpen_ = false;
            // Its channel went with the device.
            voiceChunk_.reset();
        }
    }

    int channelsPlaying() const { return mixerOpen_ ? sdl_->playing(-1) : 0; }
    bool voicePlaying() const { return mixerOpen_ && sdl_->playing(kVoiceChannel) != 0; }

    // Cuts off what the voice still says. Opens nothing: with the device closed it says nothing.
    void silenceVoice() {
        if (mixerOpen_) {
            sdl_->haltChannel(kVoiceChannel);
        }
        voiceChunk_.reset();
    }

    // Says `utterance` on the voice's channel, cutting off the sentence before; its length, or
    // nothing when it cannot be said. The device must be open. `banks` is where the banks come
    // from, asked once, at the first sentence.
    std::optional<std::chrono::milliseconds> say(const Utterance& utterance,
                                                 const VoiceBankSource& banks) {
        // A sentence that cannot be said still ends the one before: that one is out of date. The
        // chunk playing is freed only once its channel has stopped.
        silenceVoice();
        if (!voiceBanks_) {
            voiceBanks_.emplace(banks);
        }
        const std::string subject = "voice " + std::string(languageCode(utterance.language));
        std::string whyNot;
        const VoiceBank* bank = voiceBanks_->bank(utterance.language, whyNot);
        if (bank == nullptr) {
            problems_.report(subject, "its bank " + whyNot + "; the voice stays silent");
            return std::nullopt;
        }
        std::variant<SpokenSentence, std::string> sentence = assembleSentence(utterance, *bank);
        if (const auto* problem = std::get_if<std::string>(&sentence)) {
            problems_.report(subject,
                             "\"" + spokenText(utterance) + "\" " + *problem + "; it is not said");
            return std::nullopt;
        }
        const SpokenSentence& spoken = std::get<SpokenSentence>(sentence);
        // The mixer converts the plain wave to the device's format into a buffer of its own.
        const std::string wave = monoPcmWave(spoken.sampleRate, spoken.samples).bytes;
        ChunkPointer chunk(
            sdl_->loadWavRw(sdl_->rwFromConstMem(wave.data(), static_cast<int>(wave.size())), 1),
            ChunkDeleter{sdl_->freeChunk});
        if (!chunk) {
            problems_.report(subject, std::string("a sentence cannot be made (") +
                                          sdl_->getError() + "); it is not said");
            return std::nullopt;
        }
        voiceChunk_ = std::move(chunk);
        if (play(voiceChunk_.get(), kVoiceChannel) < 0) {
            voiceChunk_.reset();
            return std::nullopt;
        }
        return spoken.length();
    }

    struct Found {
        Mix_Chunk* chunk = nullptr;  // null: nothing to play
        std::string source;          // the file it came from, or the built-in sound
        bool decodedNow = false;
    };

    // The decoded sound of a game path, decoded again only when the file changed. A file that
    // cannot be found or used gives the built-in sound of the same name, where there is one.
    Found find(std::string_view path) {
        const WatchedFiles<ChunkPointer>::Look look =
            files_.look(path, [this](std::string_view bytes) { return decode(bytes); });
        const std::string subject = gamePathForMessages(path);
        if (look.product) {
            problems_.resolved(subject);
            return Found{look.product->get(), look.file.string(), look.decodedNow};
        }
        Found builtIn = findBuiltIn(path);
        builtIn.decodedNow = builtIn.decodedNow || look.decodedNow;
        const char* consequence =
            builtIn.chunk != nullptr
                ? "; playing the built-in sound instead"
                : (look.untilChanged ? kSilentUntilChanged : "; it stays silent");
        problems_.report(subject, look.problem + consequence);
        return builtIn;
    }

    // The channel the sound started on, or -1.
    int play(Mix_Chunk* chunk, int channel) {
        const int started = sdl_->playChannel(channel, chunk, 0);
        if (started < 0) {
            problems_.report(kSoundSubject, std::string("a sound cannot be started (") +
                                                sdl_->getError() + "); it is left out");
        }
        return started;
    }

private:
    WatchedFiles<ChunkPointer>::Decoded decode(std::string_view bytes) const {
        std::variant<PlainWave, std::string> wave = plainWave(bytes);
        if (auto* problem = std::get_if<std::string>(&wave)) {
            return std::move(*problem);
        }
        const std::string& plain = std::get<PlainWave>(wave).bytes;
        ChunkPointer chunk(
            sdl_->loadWavRw(sdl_->rwFromConstMem(plain.data(), static_cast<int>(plain.size())), 1),
            ChunkDeleter{sdl_->freeChunk});
        if (!chunk) {
            return std::string("cannot be decoded (") + sdl_->getError() + ")";
        }
        return chunk;
    }

    // The sound built into the program under the game path's name, decoded on first use.
    Found findBuiltIn(std::string_view path) {
        const std::optional<fs::path> relative = relativeGamePath(path);
        if (!relative) {
            return {};
        }
        const std::string resource = ":/" + relative->generic_string();
        auto entry = builtIn_.find(resource);
        const bool decodedNow = entry == builtIn_.end();
        if (decodedNow) {
            ChunkPointer chunk;
            QFile file(QString::fromStdString(resource));
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                auto decoded = decode(
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
                if (auto* made = std::get_if<ChunkPointer>(&decoded)) {
                    chunk = std::move(*made);
                }
            }
            entry = builtIn_.emplace(resource, std::move(chunk)).first;
        }
        return Found{entry->second.get(), resource, decodedNow};
    }

    struct DeviceFormat {
        int frequency = 0;
        Uint16 sampleFormat = 0;
        int channels = 0;
        bool operator==(const DeviceFormat&) const = default;
    };

    const SdlMixerLibrary* sdl_;
    WatchedFiles<ChunkPointer> files_;
    ProblemReport& problems_;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    bool hasDevice_ = false;
    bool everTried_ = false;
    int opens_ = 0;
    DeviceFormat deviceFormat_;
    std::map<std::string, ChunkPointer> builtIn_;  // null where the program has none
    std::optional<VoiceBanks> voiceBanks_;         // made at the first sentence
    ChunkPointer voiceChunk_;                      // what the voice says, or said last
};

SdlSound::SdlSound(DataFiles files, ProblemReport& problems, std::vector<std::string> preload,
                   std::chrono::milliseconds closeAfterSilence, Worker::ThreadStart startThread)
    : files_(std::move(files)),
      problems_(problems),
      closeAfterSilence_(closeAfterSilence),
      voiceBanks_(builtInVoiceBank),
      thread_("kutyapik-sound", std::move(startThread)) {
    for (std::string& path : preload) {
        pending_.push_back({RequestKind::Preload, std::move(path), {}});
    }
    // The thread waits for this job before it touches anything of this object's.
    if (thread_.post([this](std::stop_token stop) { run(stop); })) {
        return;
    }
    problems_.report(kSoundSubject, "the sound thread cannot be started (" +
                                        thread_.startFailure().value_or("") +
                                        "); the game goes on without sound");
    const std::lock_guard lock(mutex_);
    pending_.clear();
    busy_ = false;
    stopping_ = true;
}

SdlSound::~SdlSound() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Also wakes a thread still waiting for the sound stack. The worker's end joins the thread.
    thread_.requestStop();
}

void SdlSound::holdSoundStack() {
    SoundStackGate& gate = soundStackGate();
    const std::lock_guard lock(gate.mutex);
    gate.held = true;
}

void SdlSound::releaseSoundStack() {
    SoundStackGate& gate = soundStackGate();
    {
        const std::lock_guard lock(gate.mutex);
        gate.held = false;
    }
    gate.changed.notify_all();
}

void SdlSound::executeMediaCommand(std::string_view command) {
    const std::optional<std::string> file = fileOfPlayCommand(command);
    if (!file) {
        problems_.report("media command \"" + std::string(command) + "\"",
                         "not understood; only play \"<file>\" is, so it is ignored");
        return;
    }
    enqueue({RequestKind::Media, *file, {}});
}

void SdlSound::playWave(std::string_view path) {
    enqueue({RequestKind::Wave, std::string(path), {}});
}

void SdlSound::say(const Utterance& utterance) {
    enqueue({RequestKind::Voice, {}, utterance});
}

SdlSound::Activity SdlSound::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return !busy_ && pending_.empty(); });
    return activity_;
}

void SdlSound::useVoiceBanks(VoiceBankSource source) {
    const std::lock_guard lock(mutex_);
    voiceBanks_ = std::move(source);
}

void SdlSound::enqueue(Request request) {
    const RequestKind kind = request.kind;
    // Silence alone is no reason to load the sound stack: nothing sounds before.
    const bool wantsSound = kind != RequestKind::Voice || !request.utterance.words.empty();
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        if (kind == RequestKind::Wave || kind == RequestKind::Voice) {
            // A wave or sentence still waiting would be cut off by this one the moment it started;
            // a sum said late is a sum no longer falling.
            std::erase_if(pending_,
                          [kind](const Request& waiting) { return waiting.kind == kind; });
        } else {
            const auto waitingMedia = std::count_if(
                pending_.begin(), pending_.end(),
                [](const Request& waiting) { return waiting.kind == RequestKind::Media; });
            if (static_cast<std::size_t>(waitingMedia) >= kMostPendingMediaSounds) {
                return;
            }
        }
        pending_.push_back(std::move(request));
    }
    wake_.notify_one();
    // A sound asked for is wanted now, held or not.
    if (wantsSound) {
        releaseSoundStack();
    }
}

void SdlSound::run(std::stop_token stop) {
    const SdlMixerLibrary* sdl = nullptr;
    const bool mixerTaken = soundStackGate().takeMixer(stop);
    if (mixerTaken) {
        std::string whyNot;
        sdl = sdlMixerLibrary(whyNot);
        if (sdl == nullptr) {
            problems_.report(kSoundSubject,
                             "no sound library (" + whyNot + "); the game goes on without sound");
        }
        Mixer mixer(sdl, files_, problems_);
        serve(mixer);
    }
    {
        // Waiters must not hang on a sound object that is going away.
        const std::lock_guard lock(mutex_);
        busy_ = false;
        pending_.clear();
        settled_.notify_all();
    }
    if (sdl != nullptr) {
        // SDL frees what it keeps for a thread (its error text) only for threads it started.
        sdl->tlsCleanup();
    }
    if (mixerTaken) {
        soundStackGate().giveBackMixer();
    }
}

void SdlSound::serve(Mixer& mixer) {
    std::unique_lock lock(mutex_);
    activity_.audioOpen = mixer.hasDevice();
    activity_.deviceOpens = mixer.opens();
    const auto hasWork = [this] { return stopping_ || !pending_.empty(); };
    while (true) {
        busy_ = false;
        if (pending_.empty()) {
            settled_.notify_all();
        }
        if (!wake_.wait_for(lock, closeAfterSilence_, hasWork)) {
            lock.unlock();
            mixer.closeIfSilent();
            lock.lock();
            continue;
        }
        if (stopping_) {
            break;
        }
        const Request request = std::move(pending_.front());
        pending_.pop_front();
        busy_ = true;
        const VoiceBankSource voiceBanks =
            request.kind == RequestKind::Voice ? voiceBanks_ : VoiceBankSource();
        lock.unlock();

        if (request.kind == RequestKind::Voice) {
            std::optional<std::chrono::milliseconds> said;
            if (request.utterance.words.empty()) {
                mixer.silenceVoice();
            } else if (mixer.open()) {
                said = mixer.say(request.utterance, voiceBanks);
            }
            lock.lock();
            activity_.deviceOpens = mixer.opens();
            if (said) {
                ++activity_.voicesStarted;
                activity_.lastVoiceLength = *said;
            }
            activity_.channelsPlaying = mixer.channelsPlaying();
            activity_.voicePlaying = mixer.voicePlaying();
            continue;
        }

        // Without a device there is nothing to decode for; the device's problem was said once.
        Mixer::Found found;
        int channel = -1;
        if (mixer.open()) {
            found = mixer.find(request.path);
            if (found.chunk && request.kind != RequestKind::Preload) {
                channel =
                    mixer.play(found.chunk, request.kind == RequestKind::Wave ? kWaveChannel : -1);
            }
        }

        lock.lock();
        activity_.deviceOpens = mixer.opens();
        activity_.decodes += found.decodedNow ? 1 : 0;
        if (channel >= 0) {
            int& started = request.kind == RequestKind::Wave ? activity_.wavesStarted
                                                             : activity_.mediaSoundsStarted;
            ++started;
            activity_.lastStarted = found.source;
            activity_.lastChannel = channel;
        }
        activity_.channelsPlaying = mixer.channelsPlaying();
        activity_.voicePlaying = mixer.voicePlaying();
    }
}

}  // namespace kutyapik
