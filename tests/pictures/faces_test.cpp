// The pictures a child picks "who plays" by: each is drawn, fills its square on a clear ground,
// and no two look alike at the smallest size they are shown, the first ones least of all.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "faces.h"
#include "image_difference.h"
#include "picture_catalog.h"

namespace kutyapik {
namespace {

constexpr int kSmallPx = 48;
constexpr int kLargePx = 160;

QImage renderFace(const std::string& name, int sizePx) {
    return PictureCatalog::render(QString::fromStdString(name), sizePx, sizePx, 1)
        .convertToFormat(QImage::Format_ARGB32);
}

using testing::meanDifference;

// The colour most of a drawing's opaque pixels have, as a child names it: one of twelve hues
// 30 degrees wide centred on red, orange, yellow..., or kNeutral for white, grey and pale
// pixels. The dark outlines are no one's colour and are left out.
constexpr int kNeutral = 12;
int dominantColour(const QImage& image) {
    std::array<int, kNeutral + 1> counts{};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(image.pixel(x, y));
            if (colour.alpha() < 255 || colour.value() < 64) {
                continue;
            }
            const bool neutral = colour.hsvSaturation() < 64;
            ++counts[neutral ? kNeutral : (colour.hsvHue() + 15) / 30 % 12];
        }
    }
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

TEST(Faces, everyFaceFillsItsSquareOnAClearGroundAtTheSizesItIsShown) {
    const std::vector<std::string>& names = faceNames();
    ASSERT_GE(names.size(), 16u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a picture named twice would give two profiles one face";
    for (const std::string& name : names) {
        for (const int sizePx : {kSmallPx, kLargePx}) {
            SCOPED_TRACE(name + " at " + std::to_string(sizePx) + " px");
            const QImage image = renderFace(name, sizePx);
            ASSERT_FALSE(image.isNull()) << "no drawing has this name";
            ASSERT_EQ(image.size(), QSize(sizePx, sizePx));
            int opaque = 0;
            int left = sizePx, right = -1, top = sizePx, bottom = -1;
            for (int y = 0; y < sizePx; ++y) {
                for (int x = 0; x < sizePx; ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    opaque += alpha == 255 ? 1 : 0;
                    if (alpha > 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            EXPECT_GE(opaque, sizePx * sizePx / 4) << "the figure is too small or thin";
            // The figure reaches near the edges one way and well across the other.
            const int wide = right - left + 1;
            const int high = bottom - top + 1;
            EXPECT_GE(std::max(wide, high), sizePx * 9 / 10);
            EXPECT_GE(std::min(wide, high), sizePx * 6 / 10);
            for (const QPoint corner : {QPoint(0, 0), QPoint(sizePx - 1, 0), QPoint(0, sizePx - 1),
                                        QPoint(sizePx - 1, sizePx - 1)}) {
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0)
                    << "a ground under the figure at " << corner.x() << ", " << corner.y();
            }
        }
    }
}

TEST(Faces, noTwoFacesLookAlikeAtTheSmallestSizeAndTheFirstDifferInColour) {
    const std::vector<std::string>& names = faceNames();
    std::vector<QImage> small;
    // How far a drawing differs from itself drawn large and shrunk: only its edges' smoothing.
    double smoothing = 0;
    for (const std::string& name : names) {
        small.push_back(renderFace(name, kSmallPx));
        const QImage shrunk =
            renderFace(name, 4 * kSmallPx)
                .scaled(kSmallPx, kSmallPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        smoothing = std::max(smoothing, meanDifference(small.back(), shrunk));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            const double difference = meanDifference(small[i], small[j]);
            EXPECT_GT(difference, 8 * smoothing) << names[i] << " looks like " << names[j];
        }
    }

    // The first profiles' pictures each have a colour of their own.
    constexpr size_t kFirst = 8;
    ASSERT_GE(names.size(), kFirst);
    std::set<int> colours;
    for (size_t i = 0; i < kFirst; ++i) {
        EXPECT_TRUE(colours.insert(dominantColour(small[i])).second)
            << names[i] << " has the colour of a face before it";
    }
}

}  // namespace
}  // namespace kutyapik
