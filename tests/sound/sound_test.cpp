#include "sdl_sound.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "failing_thread_start.h"
#include "phrasebook.h"
#include "spoken_sentence.h"
#include "temp_folder.h"
#include "text_lines.h"
#include "voice_banks.h"

namespace kutyapik {

// The test seam of SdlSound: the game itself never waits for its thread.
struct SdlSoundTestAccess {
    // Waits until the sound thread has dealt with every request made so far.
    static SdlSound::Activity waitUntilIdle(SdlSound& sound) { return sound.waitUntilIdle(); }
    static void useVoiceBanks(SdlSound& sound, VoiceBankSource source) {
        sound.useVoiceBanks(std::move(source));
    }
};

namespace {

namespace fs = std::filesystem;
using testing::InFolder;
using testing::linesOf;
using testing::TempFolder;

// The sounds the game ships, as the build finds them in the source tree.
fs::path shippedData() {
    return fs::path(KUTYAPIK_SOURCE_DIR) / "data";
}

std::vector<std::string> gameSounds() {
    return {"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"};
}

// SDL picks its audio driver from the environment when the audio subsystem starts.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) {
            previous_ = before;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    std::optional<std::string> previous_;
};

// Sound on SDL's silent "dummy" device, in an empty current folder, problems written to `errors`.
class Sound : public ::testing::Test {
protected:
    // Puts a copy of a shipped sound, or `bytes`, at `relative` in the current folder, with a
    // modification time of its own so every write counts as a change.
    void put(const fs::path& relative, const std::optional<std::string>& bytes = std::nullopt) {
        const fs::path file = folder.path() / relative;
        if (bytes) {
            folder.write(relative, *bytes);
        } else {
            fs::create_directories(file.parent_path());
            fs::copy_file(shippedData() / relative, file, fs::copy_options::overwrite_existing);
        }
        fs::last_write_time(file,
                            fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
    }

    ScopedAudioDriver driver{"dummy"};
    TempFolder folder;
    InFolder inFolder{folder.path()};
    std::ostringstream errors;
    ProblemReport problems{errors};
    DataFiles currentFolderOnly{fs::path(), fs::path()};
    DataFiles shippedFiles{fs::path(), shippedData()};
    int writes = 0;
};

// An open device mixes silence without end; closed after a silence, it must come back for the
// next sound.
TEST_F(Sound, theDeviceClosesAfterASilenceAndOpensAgainForTheNextSound) {
    SdlSound sound(shippedFiles, problems, gameSounds(), std::chrono::milliseconds(20));
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity first = SdlSoundTestAccess::waitUntilIdle(sound);
    ASSERT_EQ(first.wavesStarted, 1);

    // The wave lasts about a second; give it time to end and the device time to close.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    sound.playWave("sound\\Lose.wav");
    const SdlSound::Activity second = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(second.wavesStarted, 2);
    EXPECT_EQ(second.deviceOpens, first.deviceOpens + 1);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(Sound, everyShippedSoundDecodesAndPlays) {
    SdlSound sound(shippedFiles, problems, gameSounds());
    const SdlSound::Activity preloaded = SdlSoundTestAccess::waitUntilIdle(sound);

    sound.playWave("sound\\win.wav");
    // Without the wait the second wave may replace the first before it ever starts.
    SdlSoundTestAccess::waitUntilIdle(sound);
    sound.playWave("sound\\Lose.wav");
    const SdlSound::Activity afterWaves = SdlSoundTestAccess::waitUntilIdle(sound);
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    const SdlSound::Activity afterMedia = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_TRUE(preloaded.audioOpen);
    EXPECT_EQ(preloaded.decodes, 3);
    EXPECT_EQ(afterWaves.wavesStarted, 2);
    EXPECT_EQ(afterWaves.lastStarted, shippedData() / "sound/Lose.wav");
    EXPECT_EQ(afterWaves.lastChannel, SdlSound::kWaveChannel);
    EXPECT_EQ(afterMedia.mediaSoundsStarted, 1);
    EXPECT_EQ(afterMedia.lastStarted, shippedData() / "sound/spas.mp3");
    // A media sound on the wave channel would cut off the wave that is playing.
    EXPECT_NE(afterMedia.lastChannel, SdlSound::kWaveChannel);
    EXPECT_EQ(afterMedia.decodes, 3) << "preloaded sounds must not be decoded again";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(Sound, theMediaCommandPlaysAFileAndIgnoresAnythingElseSayingSoOnce) {
    SdlSound sound(shippedFiles, problems);

    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    sound.executeMediaCommand("play sound\\spas.mp3");
    sound.executeMediaCommand("stop \"sound\\spas.mp3\"");
    sound.executeMediaCommand("stop \"sound\\spas.mp3\"");
    sound.executeMediaCommand("play \"sound\\spas.mp3\" wait");
    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(activity.mediaSoundsStarted, 2);
    EXPECT_EQ(activity.wavesStarted, 0);
    EXPECT_EQ(linesOf(errors.str()),
              (std::vector<std::string>{
                  "kutyapik: media command \"stop \"sound\\spas.mp3\"\": not understood; only play "
                  "\"<file>\" is, so it is ignored",
                  "kutyapik: media command \"play \"sound\\spas.mp3\" wait\": not understood; only "
                  "play \"<file>\" is, so it is ignored"}));
}

// Guards against decoding a sound on every save, and against playing a stale sound after the
// file was replaced.
TEST_F(Sound, aSoundIsDecodedAgainOnlyWhenItsFileChanged) {
    put("sound/win.wav");
    SdlSound sound(currentFolderOnly, problems);

    sound.playWave("sound\\win.wav");
    SdlSoundTestAccess::waitUntilIdle(sound);
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity unchanged = SdlSoundTestAccess::waitUntilIdle(sound);
    put("sound/win.wav");
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity changed = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(unchanged.decodes, 1);
    EXPECT_EQ(unchanged.wavesStarted, 2);
    EXPECT_EQ(changed.decodes, 2);
    EXPECT_EQ(changed.wavesStarted, 3);
}

// A PCM WAVE whose header says `rate`, `channels` and `bits`, with `dataBytes` of silence.
std::string waveOf(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
                   std::uint32_t dataBytes) {
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
        }
        return out;
    };
    const std::uint32_t block = channels * bits / 8u;
    std::string wave = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                       le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) +
                       le(bits, 2) + "data" + le(dataBytes, 4);
    return wave + std::string(dataBytes, bits == 8 ? '\x80' : '\0');
}

// `bytes` of silent MPEG-2.5 layer III frames, 8 kHz mono at 8 kbit/s: 72 bytes a frame, 72 ms.
std::string silentMp3(std::size_t bytes) {
    const std::string frame = std::string("\xff\xe3\x18\xc0", 4) + std::string(68, '\0');
    std::string mp3;
    while (mp3.size() + frame.size() <= bytes) {
        mp3 += frame;
    }
    return mp3;
}

enum class Breakage { Bytes, Missing, NoFolder, Fifo, Folder, Link };

struct BadSoundFile {
    std::string what;
    std::string gamePath;
    bool viaMediaCommand;  // asked for by the play command rather than as a wave
    Breakage breakage;
    std::string bytes;  // what the broken file holds, for Breakage::Bytes
    std::string said;   // part of the one line on standard error
};

// Each bad file plays the sound of the same name built into the program instead, and is said once
// however often the game asks for it; a repaired file plays itself again, and breaking it again is
// said again. Guards against a hostile file that crashes the mixer, takes gigabytes, blocks the
// sound thread for good, or leaves the child without a sound.
TEST_F(Sound, aBadSoundFileGivesTheBuiltInSoundIsSaidOnceAndPlaysItselfOnceRepaired) {
    const std::vector<BadSoundFile> cases{
        {"missing wave", "sound\\Lose.wav", false, Breakage::Missing, "",
         "sound/Lose.wav: not found in the current folder; playing the built-in sound instead"},
        {"no sound folder", "sound\\win.wav", false, Breakage::NoFolder, "",
         "sound/win.wav: not found in the current folder; playing the built-in sound instead"},
        {"empty wave", "sound\\win.wav", false, Breakage::Bytes, "", "is empty"},
        {"corrupt wave", "sound\\Lose.wav", false, Breakage::Bytes, "RIFF? no, just some words",
         "cannot be decoded"},
        {"corrupt MP3", "sound\\spas.mp3", true, Breakage::Bytes, std::string(3000, '\x5a'),
         "cannot be decoded"},
        {"a wave at 1 Hz", "sound\\win.wav", false, Breakage::Bytes, waveOf(1, 1, 8, 12174),
         "is refused: a sample rate of 1 Hz"},
        {"a stereo wave at 1 Hz", "sound\\Lose.wav", false, Breakage::Bytes,
         waveOf(1, 2, 16, 1u << 20), "is refused: a sample rate of 1 Hz"},
        {"a wave of 40 channels", "sound\\Lose.wav", false, Breakage::Bytes,
         waveOf(8000, 40, 8, 4000), "is refused: 40 channels"},
        {"a wave of 12-bit samples", "sound\\Lose.wav", false, Breakage::Bytes,
         waveOf(8000, 1, 12, 4000), "is refused: a WAVE of 12-bit samples"},
        {"a wave of a minute", "sound\\win.wav", false, Breakage::Bytes,
         waveOf(8000, 1, 8, 8000 * 60), "is refused: it lasts 60 s, longer than the 30 s"},
        {"an MP3 of 24 minutes", "sound\\spas.mp3", true, Breakage::Bytes, silentMp3(1u << 20),
         "is refused: it lasts longer than the 30 s"},
        // Looked at, a FIFO is no data file; the race where one is swapped in between the look
        // and the open is OpenDataFile's.
        {"a wave that is a FIFO", "sound\\win.wav", false, Breakage::Fifo, "",
         "not found in the current folder"},
        {"a wave that is a folder", "sound\\win.wav", false, Breakage::Folder, "",
         "not found in the current folder"},
        {"a wave that is a link", "sound\\Lose.wav", false, Breakage::Link, "",
         "is a symbolic link, which is not followed"},
    };
    for (const BadSoundFile& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream said;
        ProblemReport report(said);
        SdlSound sound(currentFolderOnly, report);
        std::string relative = c.gamePath;
        relative.replace(relative.find('\\'), 1, "/");
        const fs::path file = folder.path() / relative;
        const std::string builtIn = ":/" + relative;
        const auto breakFile = [&] {
            fs::remove_all(c.breakage == Breakage::NoFolder ? file.parent_path() : file);
            switch (c.breakage) {
                case Breakage::Bytes:
                    put(relative, c.bytes);
                    break;
                case Breakage::Fifo:
                    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                    break;
                case Breakage::Folder:
                    fs::create_directory(file);
                    break;
                case Breakage::Link:
                    fs::create_symlink(shippedData() / relative, file);
                    break;
                case Breakage::Missing:
                case Breakage::NoFolder:
                    break;
            }
        };
        const auto play = [&] {
            if (c.viaMediaCommand) {
                sound.executeMediaCommand("play \"" + c.gamePath + "\"");
            } else {
                sound.playWave(c.gamePath);
            }
            return SdlSoundTestAccess::waitUntilIdle(sound);
        };

        fs::remove_all(file);
        put(relative);
        breakFile();
        play();
        play();
        const SdlSound::Activity broken = play();
        const std::vector<std::string> saidWhileBroken = linesOf(said.str());
        fs::remove_all(file);
        put(relative);
        const SdlSound::Activity repaired = play();
        breakFile();
        const SdlSound::Activity brokenAgain = play();

        EXPECT_TRUE(broken.audioOpen);
        EXPECT_EQ(broken.wavesStarted + broken.mediaSoundsStarted, 3);
        EXPECT_EQ(broken.lastStarted, builtIn);
        ASSERT_EQ(saidWhileBroken.size(), 1u) << said.str();
        EXPECT_EQ(saidWhileBroken[0].rfind("kutyapik: " + relative + ": ", 0), 0u)
            << saidWhileBroken[0];
        EXPECT_NE(saidWhileBroken[0].find(c.said), std::string::npos) << saidWhileBroken[0];
        EXPECT_NE(saidWhileBroken[0].find("; playing the built-in sound instead"),
                  std::string::npos)
            << saidWhileBroken[0];
        EXPECT_EQ(repaired.wavesStarted + repaired.mediaSoundsStarted, 4);
        EXPECT_EQ(repaired.lastStarted, file);
        EXPECT_EQ(brokenAgain.wavesStarted + brokenAgain.mediaSoundsStarted, 5);
        EXPECT_EQ(brokenAgain.lastStarted, builtIn);
        EXPECT_EQ(linesOf(said.str()).size(), 2u) << said.str();
    }
}

// Only the game's own sounds are built in: another file that cannot be used stays silent.
TEST_F(Sound, aMissingFileWithoutABuiltInSoundStaysSilentAndIsSaidOnce) {
    SdlSound sound(currentFolderOnly, problems);

    sound.executeMediaCommand("play \"sound\\tada.wav\"");
    sound.executeMediaCommand("play \"sound\\tada.wav\"");
    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(activity.mediaSoundsStarted, 0);
    EXPECT_EQ(linesOf(errors.str()),
              (std::vector<std::string>{"kutyapik: sound/tada.wav: not found in the current "
                                        "folder; it stays silent"}));
}

TEST_F(Sound, withoutAnAudioDeviceNothingPlaysAndThatIsSaidOnce) {
    const ScopedAudioDriver noDevice("no-such-audio-driver");
    SdlSound sound(shippedFiles, problems, gameSounds());

    for (int save = 0; save < 3; ++save) {
        sound.executeMediaCommand("play \"sound\\spas.mp3\"");
        sound.playWave("sound\\win.wav");
        sound.playWave("sound\\Lose.wav");
        sound.say({VoiceLanguage::English, {SpokenWord::praise(save)}});
    }
    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_FALSE(activity.audioOpen);
    EXPECT_EQ(activity.decodes, 0);
    EXPECT_EQ(activity.wavesStarted + activity.mediaSoundsStarted + activity.voicesStarted, 0);
    const std::vector<std::string> lines = linesOf(errors.str());
    ASSERT_EQ(lines.size(), 1u) << errors.str();
    EXPECT_EQ(lines[0].rfind("kutyapik: sound: no audio device (", 0), 0u) << lines[0];
}

// A process out of threads: the game goes on silent, and the sound says so once.
TEST_F(Sound, withoutAThreadNothingPlaysAndThatIsSaidOnce) {
    SdlSound sound(shippedFiles, problems, gameSounds(), std::chrono::seconds(3),
                   testing::failingThreadStart());

    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_FALSE(activity.audioOpen);
    EXPECT_EQ(activity.wavesStarted + activity.mediaSoundsStarted, 0);
    const std::vector<std::string> lines = linesOf(errors.str());
    ASSERT_EQ(lines.size(), 1u) << errors.str();
    EXPECT_EQ(lines[0].rfind("kutyapik: sound: the sound thread cannot be started (", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("the game goes on without sound"), std::string::npos) << lines[0];
}

// The program holds the sound stack back until the first mode starts. Guards against
// a hold that lets the preloads load it anyway, one that a sound asked for cannot get through,
// and one that keeps a sound object that is going away waiting.
class HeldSoundStack : public Sound {
protected:
    HeldSoundStack() { SdlSound::holdSoundStack(); }
    ~HeldSoundStack() override { SdlSound::releaseSoundStack(); }

    // What waitUntilIdle() tells, or nothing when it has not returned within `limit`.
    static std::optional<SdlSound::Activity> idleWithin(std::future<SdlSound::Activity>& idle,
                                                        std::chrono::milliseconds limit) {
        if (idle.wait_for(limit) != std::future_status::ready) {
            return std::nullopt;
        }
        return idle.get();
    }
};

TEST_F(HeldSoundStack, thePreloadsWaitForTheRelease) {
    SdlSound sound(shippedFiles, problems, gameSounds());
    auto idle = std::async(std::launch::async,
                           [&sound] { return SdlSoundTestAccess::waitUntilIdle(sound); });

    ASSERT_FALSE(idleWithin(idle, std::chrono::milliseconds(300)))
        << "the preloads were served while the stack was held";
    SdlSound::releaseSoundStack();
    const std::optional<SdlSound::Activity> released = idleWithin(idle, std::chrono::seconds(10));

    ASSERT_TRUE(released);
    EXPECT_TRUE(released->audioOpen);
    EXPECT_EQ(released->decodes, 3);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(HeldSoundStack, aSoundAskedForReleasesIt) {
    SdlSound sound(shippedFiles, problems, gameSounds());
    sound.playWave("sound\\win.wav");
    auto idle = std::async(std::launch::async,
                           [&sound] { return SdlSoundTestAccess::waitUntilIdle(sound); });

    const std::optional<SdlSound::Activity> played = idleWithin(idle, std::chrono::seconds(10));
    SdlSound::releaseSoundStack();  // lets one that waits end after all

    ASSERT_TRUE(played);
    EXPECT_EQ(played->wavesStarted, 1);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(HeldSoundStack, aSoundObjectEndsWithoutWaitingForTheRelease) {
    auto ended = std::async(std::launch::async,
                            [this] { SdlSound sound(shippedFiles, problems, gameSounds()); });

    const bool endedInTime = ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    SdlSound::releaseSoundStack();  // lets one that waits end after all

    EXPECT_TRUE(endedInTime);
    EXPECT_EQ(errors.str(), "");
}

// Guards against an end that leaves SDL's audio half open (the next start finds no device) or
// that hangs on sounds still waiting to be played.
TEST_F(Sound, endingWithSoundsStillWaitingLeavesTheDeviceFreeForTheNext) {
    {
        SdlSound first(shippedFiles, problems, gameSounds());
        for (int save = 0; save < 10; ++save) {
            first.executeMediaCommand("play \"sound\\spas.mp3\"");
            first.playWave("sound\\Lose.wav");
        }
    }
    SdlSound next(shippedFiles, problems);
    next.playWave("sound\\win.wav");

    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(next);

    EXPECT_TRUE(activity.audioOpen);
    EXPECT_EQ(activity.wavesStarted, 1);
    EXPECT_EQ(errors.str(), "");
}

// Guards against two sounds on SDL's one mixer at once: a sound switched off ends on a thread of
// its own while the next one is made, and the next must find the device its own when that is done.
TEST_F(Sound, aSoundMadeWhileTheOneBeforeStillEndsPlaysOnceItHasEnded) {
    auto first = std::make_unique<SdlSound>(shippedFiles, problems, gameSounds());
    first->playWave("sound\\Lose.wav");
    SdlSound next(shippedFiles, problems);
    next.playWave("sound\\win.wav");
    first.reset();

    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(next);

    EXPECT_TRUE(activity.audioOpen);
    EXPECT_EQ(activity.deviceOpens, 1);
    EXPECT_EQ(activity.wavesStarted, 1);
    EXPECT_EQ(errors.str(), "");
}

// The voice, from the banks built into the program.

Utterance sevenPlusTwo() {
    return {VoiceLanguage::Russian,
            {SpokenWord::number(7), {SpokenWord::Kind::Plus}, SpokenWord::number(2)}};
}

Utterance guidance() {
    return {VoiceLanguage::English, {SpokenWord::guidance(Guidance::Practice)}};
}

Utterance two() {
    return {VoiceLanguage::Russian, {SpokenWord::number(2)}};
}

// How long the sentence of `utterance` lasts, from the built-in bank.
std::chrono::milliseconds lengthOf(const Utterance& utterance) {
    const auto bytes = builtInVoiceBank(utterance.language);
    const auto bank = readVoiceBank(std::get<std::string_view>(bytes));
    const auto sentence = assembleSentence(utterance, std::get<VoiceBank>(bank));
    return std::get<SpokenSentence>(sentence).length();
}

// Guards against a voice that cuts off a wave or a media sound, or that one of them cuts off:
// each keeps its own channel playing.
TEST_F(Sound, theVoiceSpeaksOnItsOwnChannelOverWavesAndMediaSounds) {
    SdlSound sound(shippedFiles, problems, gameSounds());
    sound.playWave("sound\\win.wav");
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    sound.say(sevenPlusTwo());
    const SdlSound::Activity together = SdlSoundTestAccess::waitUntilIdle(sound);
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    sound.playWave("sound\\Lose.wav");
    const SdlSound::Activity more = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(together.voicesStarted, 1);
    EXPECT_EQ(together.lastVoiceLength, lengthOf(sevenPlusTwo()));
    EXPECT_GT(together.lastVoiceLength, std::chrono::milliseconds(1000));
    EXPECT_EQ(together.channelsPlaying, 3);
    EXPECT_TRUE(together.voicePlaying);
    // A second media sound takes a free channel, the new wave the wave's: the voice goes on.
    EXPECT_EQ(more.channelsPlaying, 4);
    EXPECT_TRUE(more.voicePlaying);
    EXPECT_EQ(more.wavesStarted + more.mediaSoundsStarted, 4);
    EXPECT_EQ(errors.str(), "");
}

// Guards against a sentence said over the one before, or queued behind it, and against silence
// that leaves the last sum sounding on.
TEST_F(Sound, aNewSentenceCutsOffTheOneStillSaidAndSilenceEndsIt) {
    SdlSound sound(shippedFiles, problems);
    sound.say(guidance());
    const SdlSound::Activity guiding = SdlSoundTestAccess::waitUntilIdle(sound);
    sound.say(two());
    const SdlSound::Activity cut = SdlSoundTestAccess::waitUntilIdle(sound);
    // Long enough for "два" to end, far too short for the guidance.
    std::this_thread::sleep_for(cut.lastVoiceLength + std::chrono::milliseconds(500));
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    const SdlSound::Activity afterTwo = SdlSoundTestAccess::waitUntilIdle(sound);
    sound.say(guidance());
    SdlSoundTestAccess::waitUntilIdle(sound);
    sound.say({});
    const SdlSound::Activity silenced = SdlSoundTestAccess::waitUntilIdle(sound);

    ASSERT_GT(guiding.lastVoiceLength, std::chrono::seconds(3));
    EXPECT_TRUE(guiding.voicePlaying);
    EXPECT_EQ(cut.voicesStarted, 2);
    EXPECT_EQ(cut.lastVoiceLength, lengthOf(two()));
    EXPECT_EQ(cut.channelsPlaying, 1);
    EXPECT_FALSE(afterTwo.voicePlaying) << "the guidance went on under the next sentence";
    EXPECT_EQ(silenced.voicesStarted, 3);
    EXPECT_FALSE(silenced.voicePlaying);
    EXPECT_EQ(silenced.channelsPlaying, 1) << "silence must leave the media sound playing";
    EXPECT_EQ(errors.str(), "");
}

// A sum said late is a sum no longer falling: of the sentences waiting for the thread, only the
// newest is said. Here the thread waits for the mixer another sound still holds.
TEST_F(Sound, ofTheSentencesWaitingOnlyTheNewestIsSaid) {
    auto first = std::make_unique<SdlSound>(shippedFiles, problems);
    SdlSoundTestAccess::waitUntilIdle(*first);
    SdlSound next(shippedFiles, problems);
    next.say(guidance());
    next.say(two());
    next.say(sevenPlusTwo());
    first.reset();

    const SdlSound::Activity activity = SdlSoundTestAccess::waitUntilIdle(next);

    EXPECT_EQ(activity.voicesStarted, 1);
    EXPECT_EQ(activity.lastVoiceLength, lengthOf(sevenPlusTwo()));
    EXPECT_EQ(errors.str(), "");
}

// The drop comes long after the last sound closed the device: its sum must open it again.
TEST_F(Sound, aSentenceOpensTheDeviceAgainAfterASilenceClosedIt) {
    SdlSound sound(shippedFiles, problems, {}, std::chrono::milliseconds(20));
    sound.say(two());
    const SdlSound::Activity first = SdlSoundTestAccess::waitUntilIdle(sound);
    std::this_thread::sleep_for(first.lastVoiceLength + std::chrono::milliseconds(400));
    sound.say(sevenPlusTwo());
    const SdlSound::Activity second = SdlSoundTestAccess::waitUntilIdle(sound);

    EXPECT_EQ(second.voicesStarted, 2);
    EXPECT_TRUE(second.voicePlaying);
    EXPECT_EQ(second.deviceOpens, first.deviceOpens + 1);
}

struct BadBank {
    std::string what;
    std::variant<std::string_view, std::string> russian;  // the bank's bytes, or why none
    std::string said;                                     // the line on standard error
};

// A Russian bank that cannot be used is said once; the voice stays silent in Russian, while
// English and every other sound play on. Guards against a crash on a broken bank, a line on every
// sentence, and one broken bank silencing everything.
TEST_F(Sound, aBankThatCannotBeUsedIsSaidOnceAndEverythingElsePlaysOn) {
    const std::string_view builtIn =
        std::get<std::string_view>(builtInVoiceBank(VoiceLanguage::Russian));
    const std::string notABank = "RIFF, not a voice bank at all";
    const std::vector<BadBank> cases{
        {"not a bank", std::string_view(notABank),
         "kutyapik: voice ru: its bank is no voice bank; the voice stays silent"},
        {"cut short", builtIn.substr(0, builtIn.size() / 2),
         "kutyapik: voice ru: its bank is cut short in clip "},
        {"missing", std::string("is not built into the program"),
         "kutyapik: voice ru: its bank is not built into the program; the voice stays silent"},
    };
    for (const BadBank& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream said;
        ProblemReport report(said);
        SdlSound sound(shippedFiles, report);
        SdlSoundTestAccess::useVoiceBanks(sound, [&c](VoiceLanguage language) {
            return language == VoiceLanguage::Russian ? c.russian : builtInVoiceBank(language);
        });

        sound.say(sevenPlusTwo());
        SdlSoundTestAccess::waitUntilIdle(sound);
        sound.say(two());
        sound.playWave("sound\\win.wav");
        const SdlSound::Activity silent = SdlSoundTestAccess::waitUntilIdle(sound);
        sound.say(guidance());
        const SdlSound::Activity english = SdlSoundTestAccess::waitUntilIdle(sound);

        EXPECT_EQ(silent.voicesStarted, 0);
        EXPECT_FALSE(silent.voicePlaying);
        EXPECT_EQ(silent.wavesStarted, 1);
        EXPECT_EQ(english.voicesStarted, 1);
        const std::vector<std::string> lines = linesOf(said.str());
        ASSERT_EQ(lines.size(), 1u) << said.str();
        EXPECT_EQ(lines[0].rfind(c.said, 0), 0u) << lines[0];
    }
}

}  // namespace
}  // namespace kutyapik
