#include "switchable_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

// Stands for the sound on the audio device: records what reaches it, and whether it exists.
struct Device {
    std::vector<std::string> heard;
    int made = 0;
    int alive = 0;
};

class DeviceSound final : public SoundService {
public:
    explicit DeviceSound(Device& device) : device_(device) {
        ++device_.made;
        ++device_.alive;
    }
    ~DeviceSound() override { --device_.alive; }
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;
    void executeMediaCommand(std::string_view command) override {
        device_.heard.push_back(std::string(command));
    }
    void playWave(std::string_view path) override { device_.heard.push_back(std::string(path)); }

private:
    Device& device_;
};

SwitchableSound::SoundMaker makerFor(Device& device) {
    return [&device] { return std::make_unique<DeviceSound>(device); };
}

// Guards against a muted game that still opens the audio device, or keeps a sound playing.
TEST(SwitchableSound, whileOffTheSoundDoesNotExistAndNoRequestReachesIt) {
    Device device;
    SwitchableSound sound(makerFor(device), false);
    sound.playWave("sound\\win.wav");
    sound.executeMediaCommand("play \"sound\\spas.mp3\"");
    EXPECT_EQ(device.made, 0);
    EXPECT_TRUE(device.heard.empty());

    sound.setOn(true);
    sound.playWave("sound\\Lose.wav");
    EXPECT_EQ(device.alive, 1);
    EXPECT_EQ(device.heard, std::vector<std::string>{"sound\\Lose.wav"});

    sound.setOn(false);
    EXPECT_EQ(device.alive, 0);
    sound.playWave("sound\\win.wav");
    EXPECT_EQ(device.heard.size(), 1u);
}

TEST(SwitchableSound, startedOnItMakesTheSoundAtOnceAndSwitchingOnTwiceMakesNoSecond) {
    Device device;
    SwitchableSound sound(makerFor(device), true);
    EXPECT_EQ(device.made, 1);  // ready before the first save, as without the switch
    sound.setOn(true);
    EXPECT_EQ(device.made, 1);
    sound.setOn(false);
    sound.setOn(true);
    EXPECT_EQ(device.made, 2);
    EXPECT_EQ(device.alive, 1);
}

// An audio device that answers only when told: the sound's end waits for it, as SdlSound's does
// for a device that is a pipe nobody reads.
struct StuckDevice {
    std::mutex mutex;
    std::condition_variable changed;
    bool answers = false;
    int made = 0;
    int ended = 0;

    void answer() {
        {
            const std::lock_guard lock(mutex);
            answers = true;
        }
        changed.notify_all();
    }
    bool endedWithin(int sounds, std::chrono::seconds limit) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [this, sounds] { return ended == sounds; });
    }
};

class StuckSound final : public SoundService {
public:
    explicit StuckSound(std::shared_ptr<StuckDevice> device) : device_(std::move(device)) {
        const std::lock_guard lock(device_->mutex);
        ++device_->made;
    }
    ~StuckSound() override {
        std::unique_lock lock(device_->mutex);
        device_->changed.wait(lock, [this] { return device_->answers; });
        ++device_->ended;
        device_->changed.notify_all();
    }
    StuckSound(const StuckSound&) = delete;
    StuckSound& operator=(const StuckSound&) = delete;
    void executeMediaCommand(std::string_view) override {}
    void playWave(std::string_view) override {}

private:
    std::shared_ptr<StuckDevice> device_;
};

// Guards against M waiting on the window's thread for an audio device that never answers: the
// window would hang, and the program's bounded end would never come.
TEST(SwitchableSound, endingAwayItSwitchesOffAndOnAtOnceWhileTheSoundsEndIsStuck) {
    constexpr auto kGenerous = std::chrono::seconds(10);
    auto device = std::make_shared<StuckDevice>();
    SwitchableSound sound([device] { return std::make_unique<StuckSound>(device); }, true,
                          SwitchableSound::Ending::Away);

    auto offAndOn = std::async(std::launch::async, [&sound] {
        sound.setOn(false);
        sound.setOn(true);
    });
    const bool returned = offAndOn.wait_for(kGenerous) == std::future_status::ready;
    const bool endedBeforeTheDeviceAnswered = device->endedWithin(1, std::chrono::seconds(0));
    device->answer();  // lets a stuck switch and the sound's end go on either way

    EXPECT_TRUE(returned) << "switching waited for the sound's end";
    EXPECT_FALSE(endedBeforeTheDeviceAnswered);
    offAndOn.get();
    EXPECT_TRUE(device->endedWithin(1, kGenerous)) << "the sound switched off never ended";
    EXPECT_EQ(device->made, 2);
}

}  // namespace
}  // namespace kutyapik
