#include "sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <QFile>
#include <QString>

#include "media_command.h"
#include "sound_decoder.h"
#include "watched_files.h"

namespace kutyapik {

namespace fs = std::filesystem;

namespace {

constexpr int kMixerFrequency = 44100;
constexpr int kMixerChannels = 2;         // stereo out; the mono files are spread over both
constexpr int kMixerBufferFrames = 1024;  // about 23 ms: a save sounds with the catch
constexpr int kPlaybackChannels = 8;
// More media sounds than this waiting for the thread are not worth playing late.
constexpr std::size_t kMostPendingMediaSounds = 4;

constexpr std::string_view kSoundSubject = "sound";
constexpr const char* kSilentUntilChanged = "; it stays silent until the file changes";

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace

// The audio device and the decoded sounds. Lives on the sound thread from start to end, so SDL is
// only ever called from that one thread.
class SdlSound::Mixer {
public:
    Mixer(const DataFiles& files, ProblemReport& problems)
        : files_(files, kLargestFileBytes), problems_(problems) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problems_.report(kSoundSubject, std::string("no audio device (") + SDL_GetError() +
                                                "); the game goes on without sound");
            return;
        }
        audioStarted_ = true;
        hasDevice_ = open();
    }

    ~Mixer() {
        if (mixerOpen_) {
            Mix_HaltChannel(-1);
        }
        files_.forgetAll();
        builtIn_.clear();
        if (mixerOpen_) {
            Mix_CloseAudio();
        }
        if (audioStarted_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        if (Mix_OpenAudio(kMixerFrequency, AUDIO_S16SYS, kMixerChannels, kMixerBufferFrames) != 0) {
            problems_.report(kSoundSubject, std::string("the audio device cannot be opened (") +
                                                Mix_GetError() +
                                                "); the game goes on without sound");
            return false;
        }
        mixerOpen_ = true;
        ++opens_;
        Mix_AllocateChannels(kPlaybackChannels);
        // Keeps the wave channel out of Mix_PlayChannel(-1, ...), so media sounds never cut a wave.
        Mix_ReserveChannels(kWaveChannel + 1);
        DeviceFormat format;
        Mix_QuerySpec(&format.frequency, &format.sampleFormat, &format.channels);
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
        if (mixerOpen_ && Mix_Playing(-1) == 0) {
            Mix_CloseAudio();
            mixerOpen_ = false;
        }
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
            files_.look(path, [](std::string_view bytes) { return decode(bytes); });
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
        const int started = Mix_PlayChannel(channel, chunk, 0);
        if (started < 0) {
            problems_.report(kSoundSubject, std::string("a sound cannot be started (") +
                                                Mix_GetError() + "); it is left out");
        }
        return started;
    }

private:
    static WatchedFiles<ChunkPointer>::Decoded decode(std::string_view bytes) {
        std::variant<PlainWave, std::string> wave = plainWave(bytes);
        if (auto* problem = std::get_if<std::string>(&wave)) {
            return std::move(*problem);
        }
        const std::string& plain = std::get<PlainWave>(wave).bytes;
        ChunkPointer chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(plain.data(), static_cast<int>(plain.size())), 1));
        if (!chunk) {
            return std::string("cannot be decoded (") + Mix_GetError() + ")";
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

    WatchedFiles<ChunkPointer> files_;
    ProblemReport& problems_;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    bool hasDevice_ = false;
    bool everTried_ = false;
    int opens_ = 0;
    DeviceFormat deviceFormat_;
    std::map<std::string, ChunkPointer> builtIn_;  // null where the program has none
};

SdlSound::SdlSound(DataFiles files, ProblemReport& problems, std::vector<std::string> preload,
                   std::chrono::milliseconds closeAfterSilence)
    : files_(std::move(files)), problems_(problems), closeAfterSilence_(closeAfterSilence) {
    for (std::string& path : preload) {
        pending_.push_back({RequestKind::Preload, std::move(path)});
    }
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<SdlSound*>(self)->run();
            return 0;
        },
        "kutyapik-sound", this);
    if (thread_ == nullptr) {
        problems_.report(kSoundSubject, std::string("the sound thread cannot be started (") +
                                            SDL_GetError() + "); the game goes on without sound");
        const std::lock_guard lock(mutex_);
        pending_.clear();
        busy_ = false;
        stopping_ = true;
    }
}

SdlSound::~SdlSound() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_ != nullptr) {
        SDL_WaitThread(thread_, nullptr);
    }
}

void SdlSound::executeMediaCommand(std::string_view command) {
    const std::optional<std::string> file = fileOfPlayCommand(command);
    if (!file) {
        problems_.report("media command \"" + std::string(command) + "\"",
                         "not understood; only play \"<file>\" is, so it is ignored");
        return;
    }
    enqueue(RequestKind::Media, *file);
}

void SdlSound::playWave(std::string_view path) {
    enqueue(RequestKind::Wave, path);
}

SdlSound::Activity SdlSound::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return !busy_ && pending_.empty(); });
    return activity_;
}

void SdlSound::enqueue(RequestKind kind, std::string_view path) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        if (kind == RequestKind::Wave) {
            // A wave still waiting would be cut off by this one the moment it started.
            std::erase_if(pending_,
                          [](const Request& request) { return request.kind == RequestKind::Wave; });
        } else {
            const auto waitingMedia = std::count_if(
                pending_.begin(), pending_.end(),
                [](const Request& request) { return request.kind == RequestKind::Media; });
            if (static_cast<std::size_t>(waitingMedia) >= kMostPendingMediaSounds) {
                return;
            }
        }
        pending_.push_back({kind, std::string(path)});
    }
    wake_.notify_one();
}

void SdlSound::run() {
    Mixer mixer(files_, problems_);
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
        lock.unlock();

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
    }
    // Waiters must not hang on a sound object that is going away.
    busy_ = false;
    pending_.clear();
    settled_.notify_all();
    lock.unlock();
}

}  // namespace kutyapik
