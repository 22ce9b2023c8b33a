/*
 * Answers for a single fixed player and leaves the sound choice to a SoundSetting, which does all
 * the file reading and writing.
 */
#include "kept_player_settings.h"

#include <utility>

namespace kutyapik {

KeptPlayerSettings::KeptPlayerSettings(ProblemReport& problems, QString file)
    : sound_(problems, std::move(file)) {}

PlayerIdentity KeptPlayerSettings::player() const {
    return kOnlyPlayer;
}

bool KeptPlayerSettings::soundOn() const {
    return sound_.soundOn();
}

void KeptPlayerSettings::keepSoundOn(bool soundOn) {
    sound_.keep(soundOn);
}

}  // namespace kutyapik
