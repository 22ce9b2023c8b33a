#include "picture_file_loader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "picture_data.h"
#include "temp_folder.h"
#include "text_lines.h"
#include "tiny_gif.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using testing::InFolder;
using testing::linesOf;
using testing::TempFolder;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The plane picture the game ships.
std::string shippedPlane() {
    return bytesOf(fs::path(KUTYAPIK_SOURCE_DIR) / "data/samoletLL.gif");
}

using testing::onePixelGif;

// The same pixel, in a GIF whose header and image both claim 20000 x 20000 pixels.
std::string hugeGifHeader() {
    std::string gif = onePixelGif();
    for (const std::size_t at :
         {std::size_t{6}, std::size_t{8}, std::size_t{32}, std::size_t{34}}) {
        gif[at] = '\x20';  // 20000 = 0x4e20, little-endian
        gif[at + 1] = '\x4e';
    }
    return gif;
}

std::string jpegOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.toStdString();
}

// The plane's file in an empty current folder, with its problems written to `errors`.
class PlanePictureFile : public ::testing::Test {
protected:
    // Writes the file with a modification time of its own, so every write counts as a change
    // even within one tick of the file system's clock.
    void writePlane(const std::string& bytes) {
        const fs::path file = folder.write("samoletLL.gif", bytes);
        fs::last_write_time(file,
                            fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
    }

    TempFolder folder;
    InFolder inFolder{folder.path()};
    std::ostringstream errors;
    ProblemReport problems{errors};
    QtPictureFileLoader loader{DataFiles(fs::path(), fs::path()), problems};
    int writes = 0;
};

TEST_F(PlanePictureFile, theShippedPlaneIsReadWithItsTransparentBackground) {
    writePlane(shippedPlane());

    const std::optional<Picture> picture = loader.load("samoletLL.gif");

    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->asset.empty());
    ASSERT_TRUE(picture->pixels);
    EXPECT_EQ(picture->widthPx, 100);
    EXPECT_EQ(picture->heightPx, 48);
    const QImage& image = picture->pixels->image();
    EXPECT_EQ(image.size(), QSize(100, 48));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the sky must show around the plane";
    EXPECT_EQ(qAlpha(image.pixel(60, 26)), 255) << "the plane's body is opaque";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PlanePictureFile, aJpegIsReadToo) {
    writePlane(jpegOf(QSize(40, 20)));

    const std::optional<Picture> picture = loader.load("samoletLL.gif");

    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->widthPx, 40);
    EXPECT_EQ(picture->heightPx, 20);
}

// Guards against decoding the file on every 200 ms tick, and against the view re-rendering a
// picture it already holds: the same file must give the very same pixels.
TEST_F(PlanePictureFile, anUnchangedFileGivesTheVerySamePictureAgain) {
    writePlane(shippedPlane());

    const std::optional<Picture> first = loader.load("samoletLL.gif");
    const std::optional<Picture> second = loader.load("samoletLL.gif");

    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixels, first->pixels);
}

TEST_F(PlanePictureFile, aChangedFileIsReadAgain) {
    writePlane(onePixelGif());
    const std::optional<Picture> before = loader.load("samoletLL.gif");
    writePlane(shippedPlane());

    const std::optional<Picture> after = loader.load("samoletLL.gif");

    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(before->widthPx, 1);
    EXPECT_EQ(after->widthPx, 100);
    EXPECT_NE(after->pixels, before->pixels);
}

// Same size, new modification time: the stamp, not the size alone, tells a change.
TEST_F(PlanePictureFile, aFileRewrittenToTheSameSizeIsReadAgain) {
    writePlane(shippedPlane());
    const std::optional<Picture> before = loader.load("samoletLL.gif");
    writePlane(shippedPlane());

    const std::optional<Picture> after = loader.load("samoletLL.gif");

    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_NE(after->pixels, before->pixels);
}

struct BadPlaneFile {
    std::string what;
    std::optional<std::string> bytes;  // nothing: the file is missing
    std::string said;                  // part of the one line on standard error
};

// Each bad file gives no picture (the game keeps the plane it shows), is said once however many
// ticks run into it, and a good file afterwards is picked up again; breaking it again is said
// again.
TEST_F(PlanePictureFile, aBadFileGivesNothingIsSaidOnceAndAGoodOneIsPickedUpAgain) {
    const std::string plane = shippedPlane();
    const std::vector<BadPlaneFile> cases{
        {"missing", std::nullopt, "samoletLL.gif: not found in the current folder"},
        {"empty", "", "is empty"},
        {"truncated", plane.substr(0, plane.size() / 2), "is cut short"},
        {"not a picture", "This is a letter, not a picture.\n", "is not a GIF or JPEG picture"},
        {"a PNG",
         [] {
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             QImage(8, 8, QImage::Format_ARGB32).save(&buffer, "PNG");
             return png.toStdString();
         }(),
         "is not a GIF or JPEG picture"},
        {"20000 x 20000 declared", hugeGifHeader(), "declares a picture of 20000 x 20000 pixels"},
        {"a huge JPEG", jpegOf(QSize(1025, 8)), "declares a picture of 1025 x 8 pixels"},
    };
    for (const BadPlaneFile& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream said;
        ProblemReport report(said);
        QtPictureFileLoader freshLoader(DataFiles(fs::path(), fs::path()), report);
        const auto breakFile = [&] {
            if (c.bytes) {
                writePlane(*c.bytes);
            } else {
                fs::remove(folder.path() / "samoletLL.gif");
            }
        };

        breakFile();
        const bool anyPicture = freshLoader.load("samoletLL.gif") ||
                                freshLoader.load("samoletLL.gif") ||
                                freshLoader.load("samoletLL.gif");
        const std::vector<std::string> saidWhileBroken = linesOf(said.str());
        writePlane(plane);
        const std::optional<Picture> repaired = freshLoader.load("samoletLL.gif");
        breakFile();
        const bool anyPictureAfterBreakingAgain = freshLoader.load("samoletLL.gif").has_value();

        EXPECT_FALSE(anyPicture);
        ASSERT_EQ(saidWhileBroken.size(), 1u);
        EXPECT_NE(saidWhileBroken[0].find("kutyapik: samoletLL.gif: "), std::string::npos)
            << saidWhileBroken[0];
        EXPECT_NE(saidWhileBroken[0].find(c.said), std::string::npos) << saidWhileBroken[0];
        EXPECT_NE(saidWhileBroken[0].find("keeping the current picture"), std::string::npos)
            << saidWhileBroken[0];
        ASSERT_TRUE(repaired);
        EXPECT_EQ(repaired->widthPx, 100);
        EXPECT_FALSE(anyPictureAfterBreakingAgain);
        EXPECT_EQ(linesOf(said.str()).size(), 2u) << said.str();
    }
}

}  // namespace
}  // namespace kutyapik
