#pragma once

// Who is playing and what that player chose to keep between runs. There is one player today, so
// one identity; the interface is the player's, not the storage's, so that profiles kept per player
// can take the place of today's one settings file without the game asking differently.

#include <string>

namespace kutyapik {

struct PlayerIdentity {
    std::string id;    // stable between runs, never shown: what a player's records are kept by
    std::string name;  // as the player is shown; may be empty
    friend bool operator==(const PlayerIdentity&, const PlayerIdentity&) = default;
};

// The identity of the one player there is before profiles exist.
inline const PlayerIdentity kOnlyPlayer{"player", ""};

class PlayerSettings {
public:
    virtual ~PlayerSettings() = default;
    virtual PlayerIdentity player() const = 0;
    // Whether the player wants sound; true until the player chooses otherwise.
    virtual bool soundOn() const = 0;
    // Keeps the player's choice for the next run; a choice that cannot be kept still holds for
    // this one.
    virtual void keepSoundOn(bool soundOn) = 0;
};

}  // namespace kutyapik
