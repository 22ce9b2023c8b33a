#pragma once

// The game's sound with a switch in front of it. While the switch is off, no request goes on and
// the sound behind it does not exist at all, so nothing is opened on the audio device: the sound
// is made when the switch goes on (or starts on), and done away with, its sounds cut off and the
// device closed, when the switch goes off.

#include <functional>
#include <memory>
#include <string_view>

#include "services.h"

namespace kutyapik {

class SwitchableSound final : public SoundService {
public:
    using SoundMaker = std::function<std::unique_ptr<SoundService>()>;

    // `makeSound` is called whenever the switch goes on, here too when `on`; it may give nothing,
    // and the requests are then dropped.
    SwitchableSound(SoundMaker makeSound, bool on);

    bool on() const { return on_; }
    void setOn(bool on);

    void executeMediaCommand(std::string_view command) override;
    void playWave(std::string_view path) override;

private:
    SoundMaker makeSound_;
    bool on_;
    std::unique_ptr<SoundService> sound_;
};

}  // namespace kutyapik
