#include "picture_decoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "gif_bomb.h"
#include "tiny_gif.h"

namespace kutyapik {
namespace {

using namespace std::chrono_literals;
using testing::gifBomb;

// A progressive JPEG with `extraScans` more refinement scans of nothing before its end.
std::string jpegWithScans(int extraScans) {
    QImage image(256, 256, QImage::Format_Grayscale8);
    image.fill(200);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    std::string jpeg = bytes.toStdString();
    const std::string scan("\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x10\x00\x00", 12);
    std::string extra;
    for (int i = 0; i < extraScans; ++i) {
        extra += scan;
    }
    return jpeg.insert(jpeg.rfind("\xff\xd9"), extra);
}

std::string problemOf(const std::variant<Picture, std::string>& decoded) {
    const auto* problem = std::get_if<std::string>(&decoded);
    return problem ? *problem : "a picture";
}

struct SlowPictureCase {
    std::string what;
    std::string bytes;
    PictureBounds bounds;
    std::string problem;
};

// Files that would keep Qt's readers busy for seconds or minutes are refused by what they declare,
// or given up at the time bound, without a pixel of them shown.
TEST(PictureDecoder, aPictureThatWouldTakeLongIsRefusedOrGivenUp) {
    const std::vector<SlowPictureCase> cases{
        {"a first image of 65535 x 65535 in a 1024 x 1024 screen",
         gifBomb(1024, 65535, 100),
         {},
         "declares a first image of 65535 x 65535 pixels, more than the 1024 x 1024 allowed"},
        {"a JPEG of 300 scans", jpegWithScans(300), {}, "scans, more than the 100 allowed"},
        {"a GIF bomb inside its bounds", gifBomb(1024, 1024, 200'000),
         PictureBounds{1024, 100, 50ms}, "did not decode within 50 ms and was given up"},
    };
    for (const SlowPictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(problemOf(decodePicture(c.bytes, c.bounds)).find(c.problem), std::string::npos)
            << problemOf(decodePicture(c.bytes, c.bounds));
    }
}

TEST(PictureDecoder, anOrdinaryProgressiveJpegAndAGifDecode) {
    EXPECT_EQ(problemOf(decodePicture(jpegWithScans(0), {})), "a picture");
    EXPECT_EQ(problemOf(decodePicture(testing::onePixelGif(), {})), "a picture");
}

// The program's end asks a running decode to stop: it must, at once, whatever the time bound.
TEST(PictureDecoder, aDecodeAskedToStopStops) {
    const std::string bomb = gifBomb(1024, 1024, 400'000);
    std::atomic<bool> stop{false};
    std::string problem;
    std::thread decoding([&] {
        problem = problemOf(
            decodePicture(bomb, PictureBounds{1024, 100, 1h}, [&stop] { return stop.load(); }));
    });
    std::this_thread::sleep_for(50ms);
    stop = true;
    decoding.join();

    EXPECT_EQ(problem, "was not decoded: the program is ending");
}

}  // namespace
}  // namespace kutyapik
