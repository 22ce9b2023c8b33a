#pragma once

// Test doubles of the outside services: each records what the game asked of it and answers as
// the test told it to.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_window.h"
#include "seeded_random.h"
#include "services.h"

namespace kutyapik::testing {

struct ShownMessage {
    std::string prompt;
    int style = 0;
    std::string title;
};

class RecordingMessageBox final : public MessageBoxService {
public:
    int show(std::string_view prompt, int style, std::string_view title) override {
        shown.push_back({std::string(prompt), style, std::string(title)});
        if (whileOpen) {
            whileOpen();
        }
        return answer;
    }
    std::vector<ShownMessage> shown;
    int answer = kAnswerOk;
    // Runs while the box "waits" for the user: a test moves the clock here.
    std::function<void()> whileOpen;
};

class RecordingSound final : public SoundService {
public:
    void executeMediaCommand(std::string_view command) override {
        played.push_back("mci:" + std::string(command));
    }
    void playWave(std::string_view path) override { played.push_back("wave:" + std::string(path)); }
    std::vector<std::string> played;
};

class FakeSingleCopyGuard final : public SingleCopyGuard {
public:
    bool anotherCopyRuns() override {
        ++asked;
        return otherCopy;
    }
    bool otherCopy = false;
    int asked = 0;
};

class FakePictureFiles final : public PictureFileLoader {
public:
    std::optional<Picture> load(std::string_view path) override {
        loaded.emplace_back(path);
        const auto found = files.find(std::string(path));
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    std::map<std::string, Picture> files;
    std::vector<std::string> loaded;
};

class RecordingBrowser final : public BrowserOpener {
public:
    void open(std::string_view url) override { opened.emplace_back(url); }
    std::vector<std::string> opened;
};

class RecordingTitleBar final : public TitleBarService {
public:
    void installGradient(AppWindow window) override { requests.push_back(window); }
    std::vector<AppWindow> requests;
};

class RecordingProgram final : public ProgramControl {
public:
    void endProgram() override { ++endRequests; }
    int endRequests = 0;
};

class RecordingWindowHost final : public GameWindowHost {
public:
    void destroyGameWindow() override {
        ++destroyRequests;
        if (whileDestroying) {
            whileDestroying();
        }
    }
    int destroyRequests = 0;
    // Runs as the window system closes the window: the fixture calls the close handlers here.
    std::function<void()> whileDestroying;
};

class RecordingAboutWindow final : public AboutWindowService {
public:
    void show() override { ++showRequests; }
    int showRequests = 0;
};

// A clock whose seed starts at a fixed number and moves on by one per look: every run of a test
// replays the same game, and reseeding still gives new numbers, as it does in play.
inline constexpr std::uint32_t kTestSeed = 20261212;
inline std::function<std::uint32_t()> testClock() {
    return [second = kTestSeed]() mutable { return second++; };
}

// Seeded random numbers, unless the test queued the exact values the next draws must see.
class ScriptedRandom final : public RandomSource {
public:
    void seedFromClock() override {
        ++seeds;
        generator.seedFromClock();
    }
    float next() override {
        if (queued.empty()) {
            return generator.next();
        }
        const float value = queued.front();
        queued.erase(queued.begin());
        return value;
    }
    std::vector<float> queued;
    int seeds = 0;
    SeededRandom generator{testClock()};
};

// A game window with every service replaced by its double, on a virtual clock.
struct GameFixture {
    TimerQueue clock;
    RecordingMessageBox messageBox;
    RecordingSound sound;
    FakeSingleCopyGuard singleCopy;
    FakePictureFiles pictureFiles;
    RecordingBrowser browser;
    RecordingTitleBar titleBar;
    RecordingProgram program;
    ScriptedRandom random;
    RecordingWindowHost windowHost;
    RecordingAboutWindow aboutWindow;
    // A test that clicks the banner points the folder somewhere of its own first.
    ProgramIdentity identity{"/nonexistent/kutyapik", "https://example.org/kutyapik/"};
    GameWindow window{
        clock, GameServices{messageBox, sound, singleCopy, pictureFiles, browser, titleBar, program,
                            random, windowHost, aboutWindow, identity}};

    // The close handlers as the window system runs them when the window is destroyed; the cancel
    // flags they left.
    std::vector<Integer> closeAnswers;

    GameFixture() {
        windowHost.whileDestroying = [this] {
            Integer cancel = -1;
            window.Form_QueryUnload(cancel, UnloadMode::Code);
            closeAnswers.push_back(cancel);
        };
    }
};

}  // namespace kutyapik::testing
