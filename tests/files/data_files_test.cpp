#include "data_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using testing::InFolder;
using testing::TempFolder;

// Three places to look in, the current folder among them, each under one temporary root that
// also holds a file just outside them all, for the paths that try to get out.
class DataFilesLookUp : public ::testing::Test {
protected:
    DataFilesLookUp() { root.write("secret.wav", "outside"); }

    static fs::path made(fs::path folder) {
        fs::create_directories(folder);
        return folder;
    }

    TempFolder root;
    const fs::path current = made(root.path() / "current");
    const fs::path program = made(root.path() / "program");
    const fs::path installed = made(root.path() / "installed");
    InFolder inCurrent{current};
    DataFiles files{program, installed};
};

struct LookUpCase {
    std::vector<std::string> holders;  // which of "current", "program", "installed" have the file
    std::optional<std::string> found;  // which one's copy is found
};

TEST_F(DataFilesLookUp, prefersTheCurrentFolderThenTheProgramsThenTheInstalledOne) {
    const std::vector<LookUpCase> cases{
        {{"current", "program", "installed"}, "current"},
        {{"program", "installed"}, "program"},
        {{"current", "installed"}, "current"},
        {{"installed"}, "installed"},
        {{}, std::nullopt},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.holders));
        fs::remove_all(root.path() / "current" / "sound");
        fs::remove_all(root.path() / "program" / "sound");
        fs::remove_all(root.path() / "installed" / "sound");
        for (const std::string& holder : c.holders) {
            root.write(fs::path(holder) / "sound" / "win.wav", holder);
        }

        const std::optional<fs::path> file = files.find("sound\\win.wav");

        if (c.found) {
            ASSERT_TRUE(file);
            EXPECT_EQ(*file, root.path() / *c.found / "sound" / "win.wav");
        } else {
            EXPECT_FALSE(file);
        }
    }
}

// Where the file may appear, whether it is there or not: the folders a watcher keeps an eye on.
TEST_F(DataFilesLookUp, namesEveryPlaceItLooksInTheOrderItLooks) {
    EXPECT_EQ(files.places("sound\\win.wav"),
              (std::vector<fs::path>{current / "sound" / "win.wav", program / "sound" / "win.wav",
                                     installed / "sound" / "win.wav"}));
    EXPECT_EQ(DataFiles(fs::path(), fs::path()).places("samoletLL.gif"),
              std::vector<fs::path>{current / "samoletLL.gif"});
}

TEST_F(DataFilesLookUp, readsBackslashesAndSlashesAlike) {
    root.write("program/sound/Lose.wav", "wave");
    const fs::path expected = program / "sound" / "Lose.wav";

    EXPECT_EQ(files.find("sound\\Lose.wav"), expected);
    EXPECT_EQ(files.find("sound/Lose.wav"), expected);
    EXPECT_EQ(files.find(".\\sound\\\\Lose.wav"), expected);
}

// A folder that happens to carry the file's name must not hide the real file further on.
TEST_F(DataFilesLookUp, passesOverAFolderOfTheSameName) {
    fs::create_directories(current / "samoletLL.gif");
    root.write("installed/samoletLL.gif", "GIF89a");

    EXPECT_EQ(files.find("samoletLL.gif"), installed / "samoletLL.gif");
}

TEST_F(DataFilesLookUp, looksOnlyInTheCurrentFolderWhenGivenNoOthers) {
    root.write("program/samoletLL.gif", "GIF89a");
    const DataFiles currentOnly{fs::path(), fs::path()};

    EXPECT_FALSE(currentOnly.find("samoletLL.gif"));
    root.write("current/samoletLL.gif", "GIF89a");
    EXPECT_EQ(currentOnly.find("samoletLL.gif"), current / "samoletLL.gif");
}

// Guards against a path reaching a file outside the three folders: "../secret.wav" exists when
// seen from any of them.
TEST_F(DataFilesLookUp, refusesPathsThatCouldLeaveItsFolders) {
    const std::string absoluteSecret = (root.path() / "secret.wav").string();
    const std::vector<std::string> refused{
        "..\\secret.wav",
        "../secret.wav",
        "sound\\..\\..\\secret.wav",
        "sound/../win.wav",
        absoluteSecret,
        "\\" + absoluteSecret.substr(1),
        "",
        std::string("samoletLL.gif\0../secret.wav", 27),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(relativeGamePath(path));
        EXPECT_FALSE(files.find(path));
        EXPECT_TRUE(files.places(path).empty());
    }
}

TEST(DataFilesSearch, namesTheFoldersItLooksInForMessages) {
    EXPECT_EQ(DataFiles("/opt/game", "/usr/share/kutyapik").describeSearch(),
              "the current folder, /opt/game or /usr/share/kutyapik");
    EXPECT_EQ(DataFiles("/opt/game", "").describeSearch(), "the current folder or /opt/game");
    EXPECT_EQ(DataFiles("", "").describeSearch(), "the current folder");
}

}  // namespace
}  // namespace kutyapik
