#pragma once

// Sound on SDL2_mixer, standing in for the two sound services the game was written against: the
// multimedia command `play "<file>"`, whose sounds may overlap, and asynchronous wave playback,
// where a new wave cuts off the one still playing; and the voice, which says its sentences from
// the clips built into the program over both, a new sentence cutting off the one still said.
//
// The game's timers must never wait for sound. All the mixer's work (loading the sound library,
// opening the audio device, decoding files, starting playback, closing down) happens on a thread
// of this object's own; the calls of the game only queue a request. Without an audio device, or
// with a file missing or damaged, the game goes on exactly as before: nothing plays, and what is
// wrong is said once on the problem report.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data_files.h"
#include "problem_report.h"
#include "services.h"
#include "utterance.h"
#include "voice_banks.h"
#include "worker.h"

namespace kutyapik {

class SdlSound final : public SoundService {
public:
    // The mixer channel kept for waves; media sounds play on the others.
    static constexpr int kWaveChannel = 0;
    // The mixer channel kept for the voice, so that neither cuts the other or a media sound off.
    static constexpr int kVoiceChannel = 1;
    // Sound files larger than this are not read: the game's sounds last a second or two. Decoded,
    // a sound lasts at most SoundBounds::longest (30 s, 5.3 MB), so the three game sounds and
    // their built-in stand-ins never hold more than about 32 MB.
    static constexpr std::uintmax_t kLargestFileBytes = 16u << 20;

    // Opens the audio device and decodes the files named by `preload` (game paths) on the sound
    // thread, so the first save does not wait for a decoder. Returns at once. `problems` must
    // outlive this object. SdlSounds share SDL's one mixer: the thread of one made while another
    // still has it waits until that one is done with it.
    //
    // An open audio device mixes silence all the time; it is closed once nothing has played for
    // `closeAfterSilence`, and opened again for the next sound.
    //
    // Without a thread of its own (`startThread` starts it, the worker's own way when empty; tests
    // make it fail) the game goes on silent, which is said once.
    SdlSound(DataFiles files, ProblemReport& problems, std::vector<std::string> preload = {},
             std::chrono::milliseconds closeAfterSilence = std::chrono::seconds(3),
             Worker::ThreadStart startThread = {});
    // Stops every sound and closes the audio device; requests not yet handled are dropped.
    ~SdlSound() override;

    // The sound stack (SDL2_mixer and the forty-odd libraries it brings) is loaded by the sound
    // thread as it starts. While held, a sound thread waits before loading it until it is
    // released or a sound is asked for (preloads do not count): the program holds it until the
    // first mode starts, as nothing sounds before, so a window that is only looked at comes up
    // sooner and holds 5 MB less. Process-wide, like the library; released at first.
    static void holdSoundStack();
    static void releaseSoundStack();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Understands `play "<file>"` and `play <file>` (see media_command.h); anything else is
    // ignored and said once.
    void executeMediaCommand(std::string_view command) override;
    void playWave(std::string_view path) override;
    // The sentence is made on the sound thread from its language's bank, which that thread reads
    // at the first sentence in the language. A sentence still waiting for the thread is replaced,
    // never said late. A bank that cannot be used is said once, and the voice stays silent.
    void say(const Utterance& utterance) override;

    // What the sound thread has done so far, as the tests see it.
    struct Activity {
        bool audioOpen = false;
        int decodes = 0;  // files decoded, whether they turned out good or not
        int wavesStarted = 0;
        int mediaSoundsStarted = 0;
        int deviceOpens = 0;  // times the audio device was opened, the first time included
        // The file of the last sound started, or the built-in sound's resource (":/sound/win.wav").
        std::filesystem::path lastStarted;
        int lastChannel = -1;  // the mixer channel it started on
        int voicesStarted = 0;
        std::chrono::milliseconds lastVoiceLength{0};  // of the last sentence started
        // As the last request was dealt with: the mixer channels playing, the voice's among them.
        int channelsPlaying = 0;
        bool voicePlaying = false;
    };

private:
    // The tests' way in to waitUntilIdle().
    friend struct SdlSoundTestAccess;
    // Waits until every request made so far has been dealt with, and tells what was done (while
    // the sound stack is held, that is after its release). The game never waits for the sound.
    Activity waitUntilIdle();
    // Where the voice's banks come from, built in unless a test says otherwise before the first
    // say().
    void useVoiceBanks(VoiceBankSource source);

    enum class RequestKind { Preload, Wave, Media, Voice };
    struct Request {
        RequestKind kind;
        std::string path;
        Utterance utterance;  // for Voice
    };
    class Mixer;  // the SDL side, touched only on the sound thread

    void enqueue(Request request);
    void run(std::stop_token stop);
    // Handles requests until the end.
    void serve(Mixer& mixer);

    DataFiles files_;
    ProblemReport& problems_;
    std::chrono::milliseconds closeAfterSilence_;
    VoiceBankSource voiceBanks_;  // under mutex_

    std::mutex mutex_;
    std::condition_variable wake_;     // a request came, or the end
    std::condition_variable settled_;  // the queue ran empty
    std::deque<Request> pending_;
    bool busy_ = true;       // the thread starts by opening the device
    bool stopping_ = false;  // also when the thread could not be started
    Activity activity_;

    // Last: starts once everything above exists, and is joined before any of it goes.
    Worker thread_;
};

}  // namespace kutyapik
