/*
 * Checks that the sound choice survives from one SoundSetting object to the next through its file,
 * and that an unusable file means sound on. Each new object on the same path plays the part of a
 * new run of the game. Problems go through a ProblemReport into a string stream, where the tests
 * count lines or expect silence.
 */
#include "sound_setting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <filesystem>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::TempFolder;

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Counts line ends, so a message without a final newline would count as none.
int linesIn(const std::ostringstream& out) {
    const std::string text = out.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Guards against a choice that is lost between runs, or kept in a damaged file nobody can read.
TEST(SoundSetting, aChoiceOfNoSoundHoldsForTheNextRun) {
    TempFolder folder;
    const QString file = qtPath(folder.path() / "Kutyapik" / "kutyapik.conf");
    std::ostringstream said;
    ProblemReport problems(said);
    {
        SoundSetting first(problems, file);
        EXPECT_TRUE(first.soundOn()) << "no file yet: sound on";
        // No step here makes the Kutyapik folder, so keep() must manage without it. False is the
        // telling value, because a lost choice would read as true.
        first.keep(false);
    }
    EXPECT_FALSE(SoundSetting(problems, file).soundOn());
    SoundSetting(problems, file).keep(true);
    EXPECT_TRUE(SoundSetting(problems, file).soundOn());
    EXPECT_EQ(said.str(), "");
}

// Whatever lies where the settings file should be, the game starts with sound on, says so in one
// line, and never waits on it.
TEST(SoundSetting, anythingButASettingsFileGivesSoundOnAndOneLine) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture; all they need comes in as
        // arguments.
        void (*make)(const TempFolder& folder, const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"binary bytes",
         [](const TempFolder& folder, const std::filesystem::path&) {
             // The length is given because the leading zero byte would otherwise end the string at
             // once. The 20 bytes are the 19 written out plus the literal's closing zero.
             folder.write("kutyapik.conf", std::string("\0\xff[sound\non=false\n\x01", 20));
         }},
        {"a value neither true nor false",
         [](const TempFolder& folder, const std::filesystem::path&) {
             folder.write("kutyapik.conf", "[sound]\non=maybe\n");
         }},
        {"a line that is no INI",
         [](const TempFolder& folder, const std::filesystem::path&) {
             folder.write("kutyapik.conf", "[sound]\non=false\nthis is not a setting\n");
         }},
        {"a file too large",
         [](const TempFolder& folder, const std::filesystem::path&) {
             // The two setting lines take 17 bytes, so the file is 17 over the limit. Its filling
             // is an INI comment, which leaves size as the reason to refuse it.
             folder.write("kutyapik.conf", "[sound]\non=false\n" +
                                               std::string(SoundSetting::kLargestFileBytes, ';'));
         }},
        {"a pipe",
         [](const TempFolder&, const std::filesystem::path& file) {
             // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the
             // test.
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         }},
        {"a folder",
         [](const TempFolder&, const std::filesystem::path& file) {
             std::filesystem::create_directory(file);
         }},
        {"a link",
         [](const TempFolder& folder, const std::filesystem::path& file) {
             // The target is a valid file saying false, so following the link would show up as
             // sound off.
             const auto target = folder.write("elsewhere.conf", "[sound]\non=false\n");
             std::filesystem::create_symlink(target, file);
         }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "kutyapik.conf";
        c.make(folder, file);
        std::ostringstream said;
        ProblemReport problems(said);
        SoundSetting setting(problems, qtPath(file));
        EXPECT_TRUE(setting.soundOn()) << c.what;
        EXPECT_EQ(linesIn(said), 1) << c.what << ": " << said.str();
    }
}

TEST(SoundSetting, aDamagedFileIsReplacedByTheNextChoiceButALinkIsLeftAlone) {
    TempFolder folder;
    std::ostringstream said;
    ProblemReport problems(said);
    const auto damaged = folder.write("damaged.conf", "[sound]\non=maybe\n");
    SoundSetting(problems, qtPath(damaged)).keep(false);
    // The damaged file alone would give true, so false proves that the choice was written.
    EXPECT_FALSE(SoundSetting(problems, qtPath(damaged)).soundOn());

    const auto target = folder.write("target.conf", "keep me\n");
    const auto link = folder.path() / "link.conf";
    std::filesystem::create_symlink(target, link);
    SoundSetting(problems, qtPath(link)).keep(false);
    // This rules out replacing the link by a file; the target's unchanged text below rules out
    // writing through it.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me\n");
}

}  // namespace
}  // namespace kutyapik
