// Each child's choices are kept apart in the one settings file, beside the child who played last;
// the first child's choice is where the one player's was before there were children to tell apart.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <filesystem>
#include <sstream>

#include "last_player_setting.h"
#include "sound_setting.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::TempFolder;

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST(PlayerChoices, eachChildsSoundIsKeptApartAndTheFirstChildsIsTheOnePlayersOfBefore) {
    TempFolder folder;
    const QString file = qtPath(folder.path() / "Kutyapik" / "kutyapik.conf");
    std::ostringstream said;
    ProblemReport problems(said);
    SoundSetting(problems, file).keep(false);  // as the game kept it before there were profiles

    EXPECT_FALSE(SoundSetting(problems, file, SoundSetting::keyFor(1)).soundOn());
    EXPECT_TRUE(SoundSetting(problems, file, SoundSetting::keyFor(2)).soundOn());
    SoundSetting(problems, file, SoundSetting::keyFor(7)).keep(false);
    SoundSetting(problems, file, SoundSetting::keyFor(1)).keep(true);
    EXPECT_TRUE(SoundSetting(problems, file).soundOn());
    EXPECT_TRUE(SoundSetting(problems, file, SoundSetting::keyFor(2)).soundOn());
    EXPECT_FALSE(SoundSetting(problems, file, SoundSetting::keyFor(7)).soundOn());
    EXPECT_EQ(said.str(), "");
}

TEST(PlayerChoices, theLastChildToPlayIsKeptAndAnythingElseIsNoLastChild) {
    TempFolder folder;
    const QString file = qtPath(folder.path() / "Kutyapik" / "kutyapik.conf");
    EXPECT_EQ(LastPlayerSetting(file).lastPlayer(), std::nullopt) << "no file yet";
    LastPlayerSetting(file).keep(3);
    EXPECT_EQ(LastPlayerSetting(file).lastPlayer(), 3);
    std::ostringstream said;
    ProblemReport problems(said);
    SoundSetting(problems, file).keep(false);
    EXPECT_EQ(LastPlayerSetting(file).lastPlayer(), 3) << "the sound's choice keeps it";
    EXPECT_FALSE(SoundSetting(problems, file).soundOn());

    for (const char* text : {"[players]\nlast=0\n", "[players]\nlast=-4\n", "[players]\nlast=two\n",
                             "[players]\nlast=99999999999999999999999\n", "\x01\x02garbage"}) {
        SCOPED_TRACE(text);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        EXPECT_EQ(LastPlayerSetting(file).lastPlayer(), std::nullopt);
    }
    // A file that is not ours stays as it is.
    LastPlayerSetting(file).keep(2);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("\x01\x02garbage"));
}

}  // namespace
}  // namespace kutyapik
