#include "sdl_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using testing::InFolder;
using testing::TempFolder;

// The sounds the game ships, as the build finds them in the source tree.
fs::path shippedData() {
    return fs::path(KUTYAPIK_SOURCE_DIR) / "data";
}

std::vector<std::string> gameSounds() {
    return {"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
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
    const SdlSound::Activity first = sound.waitUntilIdle();
    ASSERT_EQ(first.wavesStarted, 1);

    // The wave lasts about a second; give it time to end and the device time to close.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    sound.playWave("sound\\Lose.wav");
    const SdlSound::Activity second = sound.waitUntilIdle();

    EXPECT_EQ(second.wavesStarted, 2);
    EXPECT_EQ(second.deviceOpens, first.deviceOpens + 1);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(Sound, everyShippedSoundDecodesAndPlays) {
    SdlSound sound(shippedFiles, problems, gameSounds());
    const SdlSound::Activity preloaded = sound.waitUntilIdle();

    sound.playWave("sound\\win.wav");
    // Without the wait the second wave may replace the first before it ever starts.
    sound.waitUntilIdle();
    sound.playWave("sound\\Lose.wav");
    const SdlSound::Activity afterWaves = sound.waitUntilIdle();
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    const SdlSound::Activity afterMedia = sound.waitUntilIdle();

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
    const SdlSound::Activity activity = sound.waitUntilIdle();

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
    sound.waitUntilIdle();
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity unchanged = sound.waitUntilIdle();
    put("sound/win.wav");
    sound.playWave("sound\\win.wav");
    const SdlSound::Activity changed = sound.waitUntilIdle();

    EXPECT_EQ(unchanged.decodes, 1);
    EXPECT_EQ(unchanged.wavesStarted, 2);
    EXPECT_EQ(changed.decodes, 2);
    EXPECT_EQ(changed.wavesStarted, 3);
}

struct BadSoundFile {
    std::string what;
    std::string gamePath;
    bool viaMediaCommand;              // asked for by the play command rather than as a wave
    std::optional<std::string> bytes;  // what the broken file holds; nothing: it is missing
    bool removeFolder;                 // the whole sound folder is gone
    std::string said;                  // part of the one line on standard error
};

// Each bad file plays nothing and is said once however often the game asks for it; a repaired
// file plays again, and breaking it again is said again.
TEST_F(Sound, aBadSoundFileIsSilentIsSaidOnceAndPlaysOnceRepaired) {
    const std::vector<BadSoundFile> cases{
        {"missing wave", "sound\\Lose.wav", false, std::nullopt, false,
         "sound/Lose.wav: not found in the current folder; it stays silent"},
        {"no sound folder", "sound\\win.wav", false, std::nullopt, true,
         "sound/win.wav: not found in the current folder; it stays silent"},
        {"empty wave", "sound\\win.wav", false, "", false, "is empty"},
        {"corrupt wave", "sound\\Lose.wav", false, "RIFF? no, just some words", false,
         "cannot be decoded"},
        {"corrupt MP3", "sound\\spas.mp3", true, std::string(3000, '\x5a'), false,
         "cannot be decoded"},
    };
    for (const BadSoundFile& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream said;
        ProblemReport report(said);
        SdlSound sound(currentFolderOnly, report);
        std::string relative = c.gamePath;
        relative.replace(relative.find('\\'), 1, "/");
        const auto breakFile = [&] {
            if (c.removeFolder) {
                fs::remove_all(folder.path() / "sound");
            } else if (c.bytes) {
                put(relative, c.bytes);
            } else {
                fs::remove(folder.path() / relative);
            }
        };
        const auto play = [&] {
            if (c.viaMediaCommand) {
                sound.executeMediaCommand("play \"" + c.gamePath + "\"");
            } else {
                sound.playWave(c.gamePath);
            }
            return sound.waitUntilIdle();
        };

        put(relative);
        breakFile();
        play();
        play();
        const SdlSound::Activity broken = play();
        const std::vector<std::string> saidWhileBroken = linesOf(said.str());
        put(relative);
        const SdlSound::Activity repaired = play();
        breakFile();
        const SdlSound::Activity brokenAgain = play();

        EXPECT_TRUE(broken.audioOpen);
        EXPECT_EQ(broken.wavesStarted + broken.mediaSoundsStarted, 0);
        ASSERT_EQ(saidWhileBroken.size(), 1u) << said.str();
        EXPECT_EQ(saidWhileBroken[0].rfind("kutyapik: " + relative + ": ", 0), 0u)
            << saidWhileBroken[0];
        EXPECT_NE(saidWhileBroken[0].find(c.said), std::string::npos) << saidWhileBroken[0];
        EXPECT_EQ(repaired.wavesStarted + repaired.mediaSoundsStarted, 1);
        EXPECT_EQ(brokenAgain.wavesStarted + brokenAgain.mediaSoundsStarted, 1);
        EXPECT_EQ(linesOf(said.str()).size(), 2u) << said.str();
    }
}

TEST_F(Sound, withoutAnAudioDeviceNothingPlaysAndThatIsSaidOnce) {
    const ScopedAudioDriver noDevice("no-such-audio-driver");
    SdlSound sound(shippedFiles, problems, gameSounds());

    for (int save = 0; save < 3; ++save) {
        sound.executeMediaCommand("play \"sound\\spas.mp3\"");
        sound.playWave("sound\\win.wav");
        sound.playWave("sound\\Lose.wav");
    }
    const SdlSound::Activity activity = sound.waitUntilIdle();

    EXPECT_FALSE(activity.audioOpen);
    EXPECT_EQ(activity.decodes, 0);
    EXPECT_EQ(activity.wavesStarted + activity.mediaSoundsStarted, 0);
    const std::vector<std::string> lines = linesOf(errors.str());
    ASSERT_EQ(lines.size(), 1u) << errors.str();
    EXPECT_EQ(lines[0].rfind("kutyapik: sound: no audio device (", 0), 0u) << lines[0];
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

    const SdlSound::Activity activity = next.waitUntilIdle();

    EXPECT_TRUE(activity.audioOpen);
    EXPECT_EQ(activity.wavesStarted, 1);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace kutyapik
