#include "picture_completeness.h"

#include <gtest/gtest.h>

#include <string>

#include "tiny_gif.h"

namespace kutyapik {
namespace {

using testing::onePixelGif;

// Guards against a file cut anywhere inside the shown image passing for a whole one.
TEST(GifCompleteness, aGifCutBeforeTheEndOfItsFirstImageIsNotWhole) {
    const std::string gif = onePixelGif();
    for (std::size_t length = 0; length < 42; ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(gifHasWholeFirstImage(std::string_view(gif).substr(0, length)));
    }
    EXPECT_TRUE(gifHasWholeFirstImage(std::string_view(gif).substr(0, 42)))
        << "the first image is whole even if the trailer is missing";
    EXPECT_TRUE(gifHasWholeFirstImage(gif));
}

TEST(GifCompleteness, aLocalColourTableIsSteppedOver) {
    std::string gif = onePixelGif();
    gif[10] = '\x00';                               // no global table
    gif.erase(13, 6);                               // remove it
    const std::size_t imageFlags = 13 + 8 + 1 + 8;  // past the extension, in the descriptor
    gif[imageFlags] = '\x80';                       // a local table of two colours follows
    gif.insert(imageFlags + 1, std::string("\xff\xff\xff\x00\x00\x00", 6));

    EXPECT_TRUE(gifHasWholeFirstImage(gif));
    EXPECT_FALSE(gifHasWholeFirstImage(std::string_view(gif).substr(0, imageFlags + 4)));
}

TEST(GifCompleteness, aFileWithoutAnImageIsNotAWholeGif) {
    EXPECT_FALSE(gifHasWholeFirstImage("GIF89a\x01\x00\x01\x00\x00\x00\x00;"));
    EXPECT_FALSE(gifHasWholeFirstImage("PNG is not GIF"));
}

TEST(JpegCompleteness, aJpegNeedsItsEndMarkerAfterTheLastScan) {
    const std::string start("\xff\xd8\xff\xe0 header ");
    const std::string thumbnail("\xff\xd8\xff\xda tiny \xff\xd9");
    const std::string scan("\xff\xda pixels");
    const std::string end("\xff\xd9");

    EXPECT_TRUE(jpegHasEndAfterLastScan(start + scan + end));
    EXPECT_TRUE(jpegHasEndAfterLastScan(start + thumbnail + scan + end));
    EXPECT_FALSE(jpegHasEndAfterLastScan(start + thumbnail + scan))
        << "the thumbnail's end marker must not stand in for the picture's";
    EXPECT_FALSE(jpegHasEndAfterLastScan(start + scan));
    EXPECT_FALSE(jpegHasEndAfterLastScan(start));
    EXPECT_FALSE(jpegHasEndAfterLastScan(scan + end));
}

// Readers report the screen's size; the first image may declare far more pixels, and a reader
// decodes every one of them.
TEST(GifImageExtent, isTheFirstImagesOwnDeclaredPlaceAndSize) {
    std::string gif = testing::onePixelGif();
    gif[32] = '\xff';  // the image's width, 65535, inside the 1 x 1 screen
    gif[33] = '\xff';
    gif[28] = '\x05';  // left 5

    const std::optional<GifImageExtent> extent = gifFirstImageExtent(gif);
    const std::optional<GifImageExtent> cut = gifFirstImageExtent(gif.substr(0, 30));

    ASSERT_TRUE(extent);
    EXPECT_EQ(extent->screenWidth, 1);
    EXPECT_EQ(extent->screenHeight, 1);
    EXPECT_EQ(extent->left, 5);
    EXPECT_EQ(extent->top, 0);
    EXPECT_EQ(extent->width, 65535);
    EXPECT_EQ(extent->height, 1);
    EXPECT_FALSE(cut);
    EXPECT_FALSE(gifFirstImageExtent("not a GIF"));
}

TEST(JpegScans, everyStartOfScanMarkerCounts) {
    const std::string header("\xff\xd8\xff\xdb\x00\x02", 6);
    const std::string scan("\xff\xda\x00\x02\x12\xff\x00\x34", 8);

    EXPECT_EQ(jpegScanCount(header + "\xff\xd9"), 0u);
    EXPECT_EQ(jpegScanCount(header + scan + "\xff\xd9"), 1u);
    EXPECT_EQ(jpegScanCount(header + scan + scan + scan + "\xff\xd9"), 3u);
}

}  // namespace
}  // namespace kutyapik
