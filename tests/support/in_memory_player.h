#pragma once

// The player's settings kept in memory: the double of the settings kept between runs, for tests
// of whatever asks them.

#include "player_settings.h"

namespace kutyapik::testing {

class InMemoryPlayer final : public PlayerSettings {
public:
    explicit InMemoryPlayer(PlayerIdentity identity = kOnlyPlayer)
        : identity_(std::move(identity)) {}
    PlayerIdentity player() const override { return identity_; }
    bool soundOn() const override { return soundOn_; }
    void keepSoundOn(bool soundOn) override { soundOn_ = soundOn; }

private:
    PlayerIdentity identity_;
    bool soundOn_ = true;
};

}  // namespace kutyapik::testing
