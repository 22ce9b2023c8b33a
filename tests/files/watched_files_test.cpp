#include "watched_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "open_data_file.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using testing::InFolder;
using testing::TempFolder;

struct OpenCase {
    std::string what;
    std::function<void(const fs::path&)> make;  // puts something at the path
    bool opens;
    std::string problem;  // part of problem() when it does not open
};

// Whatever is put at a data file's name, opening it returns at once; only a plain file is kept
// open. A FIFO opened the ordinary way would wait for a writer for ever.
TEST(OpenDataFile, opensOnlyAPlainFileAndNeverWaits) {
    TempFolder folder;
    const std::vector<OpenCase> cases{
        {"a plain file", [&](const fs::path& at) { folder.write(at.filename(), "bytes"); }, true,
         ""},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, false,
         "is a FIFO, not a plain file"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, false,
         "is a folder, not a plain file"},
        {"a link to a plain file",
         [&](const fs::path& at) { fs::create_symlink(folder.write("target", "bytes"), at); },
         false, "is a symbolic link, which is not followed"},
        {"a dangling link", [](const fs::path& at) { fs::create_symlink("/no/such/file", at); },
         false, "is a symbolic link, which is not followed"},
        {"nothing", [](const fs::path&) {}, false, "cannot be opened (No such file or directory)"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path at = folder.path() / "samoletLL.gif";
        fs::remove_all(at);
        c.make(at);

        const OpenDataFile opened(at);

        EXPECT_EQ(opened.isOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(opened.stamp().size, 5u);
            EXPECT_EQ(opened.readAll(), "bytes");
        } else {
            EXPECT_EQ(opened.problem(), c.problem);
        }
    }
}

struct Text {
    std::string text;
};

// A file the game watches, with a decoder that counts its calls and refuses "bad" content.
class WatchedFile : public ::testing::Test {
protected:
    // Every write gets a modification time of its own, as a real change a moment later would.
    void write(const std::string& bytes) {
        const fs::path file = folder.write("sound/win.wav", bytes);
        fs::last_write_time(file,
                            fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
    }
    WatchedFiles<Text>::Look look() {
        return watched.look("sound\\win.wav", [this](std::string_view bytes) {
            ++decodes;
            return bytes == "bad" ? WatchedFiles<Text>::Decoded(std::string("is bad"))
                                  : WatchedFiles<Text>::Decoded(Text{std::string(bytes)});
        });
    }

    TempFolder folder;
    InFolder inFolder{folder.path()};
    WatchedFiles<Text> watched{DataFiles(fs::path(), fs::path()), 100};
    int writes = 0;
    int decodes = 0;
};

// Guards against decoding on every look, and against trying a file that failed again and again.
TEST_F(WatchedFile, isDecodedOnlyWhenItChangedWhetherItWorkedOrNot) {
    // What each look gave, kept: a product lasts only until the next look.
    struct Seen {
        std::string product;
        std::string problem;
        bool untilChanged;
        bool decodedNow;
    };
    const auto see = [this] {
        const auto result = look();
        return Seen{result.product ? result.product->text : "-", result.problem,
                    result.untilChanged, result.decodedNow};
    };
    write("good");
    const Seen first = see();
    const Seen again = see();
    write("bad");
    const Seen bad = see();
    const Seen badAgain = see();
    write("better");
    const Seen better = see();

    EXPECT_EQ(first.product, "good");
    EXPECT_TRUE(first.decodedNow);
    EXPECT_FALSE(again.decodedNow);
    EXPECT_EQ(bad.product, "-");
    EXPECT_EQ(bad.problem, (folder.path() / "sound/win.wav").string() + " is bad");
    EXPECT_TRUE(bad.untilChanged);
    EXPECT_FALSE(badAgain.decodedNow);
    EXPECT_EQ(better.product, "better");
    EXPECT_EQ(decodes, 3);
}

// Another file moved into the name is another file, even with the same size and times.
TEST_F(WatchedFile, anotherFileMovedInIsDecodedAgain) {
    write("one");
    look();
    const fs::path file = folder.path() / "sound/win.wav";
    fs::copy_file(file, folder.path() / "copy");
    fs::last_write_time(folder.path() / "copy", fs::last_write_time(file));
    fs::rename(folder.path() / "copy", file);

    EXPECT_TRUE(look().decodedNow);
}

struct UnreadCase {
    std::string what;
    std::string bytes;
    std::string problem;
};

// The decoder never sees an empty file or one over the size bound: neither is read at all.
TEST_F(WatchedFile, anEmptyOrTooLargeFileIsNotRead) {
    const std::vector<UnreadCase> cases{
        {"empty", "", "is empty"},
        {"too large", std::string(101, 'x'), "is too large (101 bytes, more than the 100 read)"},
    };
    for (const UnreadCase& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        const int decodesBefore = decodes;

        const auto result = look();

        EXPECT_FALSE(result.product);
        EXPECT_EQ(result.problem, (folder.path() / "sound/win.wav").string() + " " + c.problem);
        EXPECT_EQ(decodes, decodesBefore);
    }
}

TEST_F(WatchedFile, aMissingFileIsSaidWithThePlacesLookedIn) {
    const auto result = look();

    EXPECT_FALSE(result.product);
    EXPECT_EQ(result.problem, "not found in the current folder");
    EXPECT_FALSE(result.untilChanged);
}

}  // namespace
}  // namespace kutyapik
