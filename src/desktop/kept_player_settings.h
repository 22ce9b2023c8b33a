#pragma once

// The settings of the one player there is before profiles, kept between runs in the game's own
// settings file (SoundSetting). Profiles will keep them per player behind the same interface.

#include <QString>

#include "player_settings.h"
#include "problem_report.h"
#include "sound_setting.h"

namespace kutyapik {

class KeptPlayerSettings final : public PlayerSettings {
public:
    // Reads `file` now. `problems` must outlive this object.
    explicit KeptPlayerSettings(ProblemReport& problems,
                                QString file = SoundSetting::defaultFile());

    PlayerIdentity player() const override;
    bool soundOn() const override;
    void keepSoundOn(bool soundOn) override;

private:
    SoundSetting sound_;
};

}  // namespace kutyapik
