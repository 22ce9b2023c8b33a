// How soon the voice is heard: the time from SdlSound::say() to the first loud sample of the
// sentence reaching the audio device, with the device open and after a silence closed it (a
// drop ~25 s after the last sound), against the 150 ms target; the sentence's making alone on
// the sound thread; and what the sound thread holds for a sentence.
//
// The device is SDL's disk driver writing to a FIFO this program reads: the driver mixes and
// writes one buffer every buffer's time, as a sound card takes them, so a buffer read here is a
// buffer a card would be playing. Run by tests/bench/voice-latency.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sdl_sound.h"
#include "sound_decoder.h"
#include "spoken_sentence.h"
#include "voice_banks.h"
#include "worker.h"

namespace kutyapik {

// The benchmark's way in to the sound thread's own account of what it did.
struct SdlSoundTestAccess {
    static SdlSound::Activity waitUntilIdle(SdlSound& sound) { return sound.waitUntilIdle(); }
};

}  // namespace kutyapik

namespace {

using namespace kutyapik;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kDeviceRate = 44100;  // the mixer's (sdl_sound.cpp)
constexpr int kLoud = 300;          // the bake trims the clips' ends below 330
// The program's: a sentence said soon after the last stays on the open device.
constexpr milliseconds kCloseAfterSilence{3000};

std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

// What the reader of the device's FIFO saw, shared with the measuring thread.
struct Heard {
    std::atomic<std::int64_t> armedAt{0};  // 0: not listening
    std::atomic<std::int64_t> heardAt{0};
    std::atomic<bool> writerGone{true};  // the device is closed
};

// Reads the device's samples from the FIFO until stopped: the time of the first loud sample after
// it was armed, and whether a device has the FIFO open.
void readDevice(const std::filesystem::path& fifo, Heard& heard, std::stop_token stop) {
    // Opened without waiting for a writer, then read blocking: a read returns at once (0) while
    // no device has the FIFO open, and waits for the next buffer while one does.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        std::perror("voice_latency: open the FIFO");
        return;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<std::int16_t> buffer(4096);
    while (!stop.stop_requested()) {
        const ssize_t got = read(fd, buffer.data(), buffer.size() * sizeof(std::int16_t));
        const std::int64_t arrived = nowMicros();
        if (got <= 0) {
            heard.writerGone = true;
            std::this_thread::sleep_for(milliseconds(1));
            continue;
        }
        heard.writerGone = false;
        if (heard.armedAt == 0 || heard.heardAt != 0) {
            continue;
        }
        const auto samples = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        for (std::size_t i = 0; i < samples; ++i) {
            if (std::abs(int{buffer[i]}) > kLoud) {
                // Where in the buffer it lies: it sounds that much after the buffer starts.
                const std::int64_t frame = static_cast<std::int64_t>(i / 2);
                heard.heardAt = arrived + frame * 1'000'000 / kDeviceRate;
                break;
            }
        }
    }
    close(fd);
}

Utterance sevenPlusTwo() {
    return {VoiceLanguage::Russian,
            {SpokenWord::number(7), {SpokenWord::Kind::Plus}, SpokenWord::number(2)}};
}

// What the game says after a miss: the sum with its answer, then a word of comfort.
Utterance missed() {
    return {VoiceLanguage::Russian,
            {SpokenWord::number(7),
             {SpokenWord::Kind::Plus},
             SpokenWord::number(2),
             {SpokenWord::Kind::Makes},
             SpokenWord::number(9),
             {SpokenWord::Kind::Break},
             SpokenWord::praise(5)}};
}

template <typename Work>
double microsEach(int times, Work work) {
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i) {
        work();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / times;
}

struct Figures {
    std::vector<double> ms;
    void print(const char* what) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s median %6.1f ms   max %6.1f ms   (%zu runs)\n", what, ms[ms.size() / 2],
                    ms.back(), ms.size());
    }
};

void printMaking() {
    const std::string_view bytes =
        std::get<std::string_view>(builtInVoiceBank(VoiceLanguage::Russian));
    std::printf("banks built in: ru %zu bytes, en %zu bytes\n", bytes.size(),
                std::get<std::string_view>(builtInVoiceBank(VoiceLanguage::English)).size());
    const double parse = microsEach(200, [&] { (void)readVoiceBank(bytes); });
    const VoiceBank bank = std::get<VoiceBank>(readVoiceBank(bytes));
    std::printf("reading the ru bank (first sentence only)     %8.1f us\n", parse);
    for (const auto& [what, utterance] :
         {std::pair{"sum \"семь плюс два\"", sevenPlusTwo()},
          std::pair{"miss \"семь плюс два будет девять. Ура…\"", missed()}}) {
        const double make = microsEach(200, [&] {
            const auto sentence = assembleSentence(utterance, bank);
            const SpokenSentence& spoken = std::get<SpokenSentence>(sentence);
            (void)monoPcmWave(spoken.sampleRate, spoken.samples);
        });
        const SpokenSentence sentence = std::get<SpokenSentence>(assembleSentence(utterance, bank));
        const std::size_t chunk = sentence.samples.size() * 2 /* 22.05 to 44.1 kHz */ *
                                  2 /* stereo */ * sizeof(std::int16_t);
        std::printf(
            "%-46s %8.1f us to make; %lld ms; wave %zu bytes, chunk at 44.1 kHz stereo "
            "%zu bytes\n",
            what, make, static_cast<long long>(sentence.length().count()),
            monoPcmWave(sentence.sampleRate, sentence.samples).bytes.size(), chunk);
    }
}

struct Latency {
    double started = -1;  // say() to the sentence playing on the mixer, ms
    double heard = -1;    // say() to its first loud sample at the device, ms; -1: never
};

// Says the sum and waits until it is heard.
Latency sayAndListen(SdlSound& sound, Heard& heard) {
    heard.heardAt = 0;
    const std::int64_t start = nowMicros();
    heard.armedAt = start;
    sound.say(sevenPlusTwo());
    SdlSoundTestAccess::waitUntilIdle(sound);
    Latency latency{static_cast<double>(nowMicros() - start) / 1000.0};
    while (heard.heardAt == 0 && nowMicros() - start < 2'000'000) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    heard.armedAt = 0;
    if (heard.heardAt != 0) {
        latency.heard = static_cast<double>(heard.heardAt - start) / 1000.0;
    }
    return latency;
}

// Waits until no device has the FIFO open, at most `longest`.
bool waitForTheDeviceToClose(const Heard& heard, milliseconds longest) {
    const auto end = Clock::now() + longest;
    while (!heard.writerGone && Clock::now() < end) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    return heard.writerGone;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    printMaking();

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kutyapik-voice-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path fifo = folder / "device";
    if (mkfifo(fifo.c_str(), 0600) != 0) {
        std::perror("voice_latency: mkfifo");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);
    Heard heard;
    Worker reader("voice-bench-ear");
    reader.post([&](std::stop_token stop) { readDevice(fifo, heard, stop); });

    Figures openStarted;
    Figures openHeard;
    Figures closedStarted;
    Figures closedHeard;
    {
        ProblemReport problems(std::cerr);
        SdlSound sound(DataFiles(std::filesystem::path(), std::filesystem::path()), problems, {},
                       kCloseAfterSilence);
        // The first sentence loads the sound stack and reads the bank: not what a drop waits for.
        sayAndListen(sound, heard);
        const milliseconds sentence = milliseconds(1300);  // the sum lasts 1.28 s
        for (int run = 0; run < runs; ++run) {
            // Said once the last has ended, well within the silence that closes the device.
            std::this_thread::sleep_for(sentence + milliseconds(100));
            const Latency latency = sayAndListen(sound, heard);
            openStarted.ms.push_back(latency.started);
            openHeard.ms.push_back(latency.heard);
        }
        const int opensWhileOpen = SdlSoundTestAccess::waitUntilIdle(sound).deviceOpens;
        for (int run = 0; run < runs; ++run) {
            if (!waitForTheDeviceToClose(heard, kCloseAfterSilence * 3)) {
                std::cerr << "voice_latency: the device did not close\n";
            }
            std::this_thread::sleep_for(milliseconds(100));
            const Latency latency = sayAndListen(sound, heard);
            closedStarted.ms.push_back(latency.started);
            closedHeard.ms.push_back(latency.heard);
        }
        const int reopened = SdlSoundTestAccess::waitUntilIdle(sound).deviceOpens - opensWhileOpen;
        if (opensWhileOpen != 1 || reopened != runs) {
            std::cerr << "voice_latency: the device opened " << opensWhileOpen
                      << " times where it should have stayed open, and " << reopened
                      << " times for the " << runs << " sentences after it closed\n";
        }
    }
    reader.requestStop();
    reader.joinWithin(std::chrono::seconds(2));
    std::filesystem::remove_all(folder);

    openStarted.print("say() to the sum playing, the device open");
    openHeard.print("say() to the sum heard, the device open");
    closedStarted.print("say() to the sum playing, the device closed");
    closedHeard.print("say() to the sum heard, the device closed");
    const auto never = [](const Figures& figures) {
        return std::any_of(figures.ms.begin(), figures.ms.end(), [](double ms) { return ms < 0; });
    };
    const bool missed = never(openHeard) || never(closedHeard);
    std::printf("target: under 150 ms%s\n", missed ? "; some sentences were never heard" : "");
    return missed ? 1 : 0;
}
