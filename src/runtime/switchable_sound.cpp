#include "switchable_sound.h"

#include <utility>

namespace kutyapik {

SwitchableSound::SwitchableSound(SoundMaker makeSound, bool on)
    : makeSound_(std::move(makeSound)), on_(false) {
    setOn(on);
}

void SwitchableSound::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (on_) {
        sound_ = makeSound_ ? makeSound_() : nullptr;
    } else {
        sound_.reset();
    }
}

void SwitchableSound::executeMediaCommand(std::string_view command) {
    if (sound_) {
        sound_->executeMediaCommand(command);
    }
}

void SwitchableSound::playWave(std::string_view path) {
    if (sound_) {
        sound_->playWave(path);
    }
}

}  // namespace kutyapik
