#include "switchable_sound.h"

#include <utility>

namespace kutyapik {

SwitchableSound::SwitchableSound(SoundMaker makeSound, bool on, Ending ending)
    : makeSound_(std::move(makeSound)), on_(false), ending_(ending) {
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
        endSound(std::move(sound_));
    }
}

void SwitchableSound::endSound(std::unique_ptr<SoundService> sound) {
    if (!sound || ending_ == Ending::Here) {
        return;
    }
    if (!ender_) {
        ender_.emplace("kutyapik-sound-end");
    }
    // The job is the sound's one owner, so it ends on the worker. Without a thread for it, the
    // job goes here, and the sound with it, as it would with Ending::Here.
    ender_->post([sound = std::shared_ptr<SoundService>(std::move(sound))](
                     std::stop_token) mutable { sound.reset(); });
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

void SwitchableSound::say(const Utterance& utterance) {
    if (sound_) {
        sound_->say(utterance);
    }
}

}  // namespace kutyapik
