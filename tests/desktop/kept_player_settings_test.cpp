// The one player's settings behind the interface the game asks: the same player every run, and
// the sound choice kept in the settings file the sound setting has always used.

#include "kept_player_settings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "temp_folder.h"

namespace kutyapik {
namespace {

TEST(KeptPlayerSettings, theOnePlayersChoiceHoldsForTheNextRunInTheSoundSettingsFile) {
    testing::TempFolder folder;
    const QString file = QString::fromStdString((folder.path() / "kutyapik.conf").string());
    std::ostringstream said;
    ProblemReport problems(said);
    {
        KeptPlayerSettings first(problems, file);
        EXPECT_EQ(first.player(), kOnlyPlayer);
        EXPECT_TRUE(first.soundOn());
        first.keepSoundOn(false);
        EXPECT_FALSE(first.soundOn()) << "the choice holds in this run";
    }
    const KeptPlayerSettings next(problems, file);
    EXPECT_EQ(next.player(), kOnlyPlayer);
    EXPECT_FALSE(next.soundOn());
    EXPECT_FALSE(SoundSetting(problems, file).soundOn()) << "kept where the game kept it before";
    EXPECT_EQ(said.str(), "");
}

}  // namespace
}  // namespace kutyapik
