#include "switchable_sound.h"

#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
}  // namespace kutyapik
