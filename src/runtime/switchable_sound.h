#pragma once

// The game's sound with a switch in front of it. While the switch is off, no request goes on and
// the sound behind it does not exist at all, so nothing is opened on the audio device: the sound
// is made when the switch goes on (or starts on), and done away with, its sounds cut off and the
// device closed, when the switch goes off.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "services.h"
#include "worker.h"

namespace kutyapik {

class SwitchableSound final : public SoundService {
public:
    using SoundMaker = std::function<std::unique_ptr<SoundService>()>;

    // Where a sound switched off is done away with. Here: on the caller's thread, before setOn()
    // returns. Away: on a thread of the switch's own, as the end of a sound may wait for an audio
    // device that never answers, and the switch is thrown on the window's thread; no request
    // reaches the sound from the moment it is switched off all the same. A sound still ending
    // when the switch goes is waited for then, with the program's end bounded above it.
    enum class Ending { Here, Away };

    // `makeSound` is called whenever the switch goes on, here too when `on`; it may give nothing,
    // and the requests are then dropped.
    SwitchableSound(SoundMaker makeSound, bool on, Ending ending = Ending::Here);

    bool on() const { return on_; }
    void setOn(bool on);

    void executeMediaCommand(std::string_view command) override;
    void playWave(std::string_view path) override;
    void say(const Utterance& utterance) override;

private:
    void endSound(std::unique_ptr<SoundService> sound);

    SoundMaker makeSound_;
    bool on_;
    Ending ending_;
    std::unique_ptr<SoundService> sound_;
    // Made as the first sound ends Away. Goes before sound_: its sounds ending go first.
    std::optional<Worker> ender_;
};

}  // namespace kutyapik
