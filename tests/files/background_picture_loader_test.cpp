#include "background_picture_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "failing_thread_start.h"
#include "gif_bomb.h"
#include "temp_folder.h"
#include "tiny_gif.h"

namespace kutyapik {

// The test seam of BackgroundPictureLoader: the game itself never waits for its thread.
struct BackgroundPictureLoaderTestAccess {
    // Has the worker look at everything asked so far at once, and waits until it has.
    static void waitUntilIdle(BackgroundPictureLoader& loader) { loader.waitUntilIdle(); }
};

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::InFolder;
using testing::TempFolder;

std::string shippedPlane() {
    std::ifstream in(fs::path(KUTYAPIK_SOURCE_DIR) / "data/samoletLL.gif", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BackgroundPictures : public ::testing::Test {
protected:
    TempFolder folder;
    InFolder inFolder{folder.path()};
    std::ostringstream errors;
    ProblemReport problems{errors};
    DataFiles currentFolderOnly{fs::path(), fs::path()};
};

TEST_F(BackgroundPictures, thePictureComesFromTheWorkerAndTheSameOneAgain) {
    folder.write("samoletLL.gif", shippedPlane());
    BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"});

    BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    const std::optional<Picture> first = loader.load("samoletLL.gif");
    BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    const std::optional<Picture> second = loader.load("samoletLL.gif");

    ASSERT_TRUE(first);
    EXPECT_EQ(first->widthPx, 100);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixels, first->pixels);
    EXPECT_EQ(errors.str(), "");
}

// Asks for the plane's file as the window does, every tick and never hurrying the worker, until
// it gives a picture `widthPx` wide or ten seconds pass; what it gave last.
std::optional<Picture> askUntilWidth(BackgroundPictureLoader& loader, int widthPx) {
    std::optional<Picture> shown = loader.load("samoletLL.gif");
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!(shown && shown->widthPx == widthPx) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(20ms);
        shown = loader.load("samoletLL.gif");
    }
    return shown;
}

TEST_F(BackgroundPictures, aFileReplacedWhileTheGameRunsShows) {
    folder.write("samoletLL.gif", shippedPlane());
    BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"});
    BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    const std::optional<Picture> before = loader.load("samoletLL.gif");
    ASSERT_TRUE(before);
    ASSERT_EQ(before->widthPx, 100);

    folder.write("samoletLL.gif", testing::onePixelGif());
    const std::optional<Picture> shown = askUntilWidth(loader, 1);

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->widthPx, 1);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(BackgroundPictures, aFilePutInPlaceWhileTheGameRunsShows) {
    BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"});
    BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    ASSERT_FALSE(loader.load("samoletLL.gif"));

    folder.write("samoletLL.gif", shippedPlane());
    const std::optional<Picture> shown = askUntilWidth(loader, 100);

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->widthPx, 100);
}

// The problem is said on the window's side, once, however many ticks ask.
TEST_F(BackgroundPictures, aBadFileIsSaidOnce) {
    folder.write("samoletLL.gif", "a plane, in words");
    BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"});

    BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    bool anyPicture = false;
    for (int tick = 0; tick < 3; ++tick) {
        anyPicture = anyPicture || loader.load("samoletLL.gif").has_value();
        BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    }

    EXPECT_FALSE(anyPicture);
    EXPECT_EQ(errors.str(),
              "kutyapik: samoletLL.gif: " + (folder.path() / "samoletLL.gif").string() +
                  " is not a GIF or JPEG picture; keeping the current picture "
                  "until the file changes\n");
}

// A process out of threads: the plane flies without its file's picture, said once, and nothing
// waits for the thread that is not there.
TEST_F(BackgroundPictures, withoutAThreadNoFileIsReadAndThatIsSaidOnce) {
    folder.write("samoletLL.gif", shippedPlane());
    BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"}, {},
                                   testing::failingThreadStart());

    bool anyPicture = false;
    for (int tick = 0; tick < 3; ++tick) {
        anyPicture = anyPicture || loader.load("samoletLL.gif").has_value();
        BackgroundPictureLoaderTestAccess::waitUntilIdle(loader);
    }

    EXPECT_FALSE(anyPicture);
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(testing::kNoThreadForTheTest), std::string::npos) << said;
}

// Guards against a window, or an end of the program, that waits for a decode: with a time bound
// of an hour, both would hang here.
TEST_F(BackgroundPictures, neitherTheWindowNorTheEndWaitsForADecode) {
    folder.write("samoletLL.gif", testing::gifBomb(1024, 1024, 2'000'000));
    std::optional<Picture> whileDecoding;
    {
        BackgroundPictureLoader loader(currentFolderOnly, problems, {"samoletLL.gif"},
                                       PictureBounds{1024, 100, 1h});
        whileDecoding = loader.load("samoletLL.gif");
    }
    EXPECT_FALSE(whileDecoding);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace kutyapik
