#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <vector>

#include "caption_layout.h"
#include "fill_gradient.h"
#include "mod_gradient.h"

namespace kutyapik::caption {
namespace {

using namespace Qt::StringLiterals;

constexpr int kGameWindowWidth = 957;
constexpr int kGameWindowHeight = 617;
constexpr QColor kActiveCaption(10, 36, 106);
constexpr QColor kInactiveCaption(128, 128, 128);
constexpr QColor kIconColour(0, 255, 0);

QPalette testPalette() {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, kActiveCaption);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kInactiveCaption);
    return palette;
}

QFont fontOfPixels(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

QIcon solidIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(kIconColour);
    return QIcon(pixmap);
}

std::vector<ColourRef> rampTowards(const QColor& end, int bandCount) {
    std::vector<ColourRef> ramp(static_cast<std::size_t>(bandCount) + 1);
    FillGradient(ramp, kBlack, toColourRef(end));
    return ramp;
}

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

bool isTextWhite(const QColor& colour) {
    return colour.red() >= 200 && colour.green() >= 200 && colour.blue() >= 200;
}

bool anyWhiteInRow(const QImage& image, int y, int fromX, int toX) {
    for (int x = fromX; x < toX; ++x) {
        if (isTextWhite(pixel(image, x, y))) {
            return true;
        }
    }
    return false;
}

// Columns [fromX, toX) of the title bar's rows 4 to 21.
bool anyWhiteIn(const QImage& image, int fromX, int toX) {
    for (int y = 4; y < 22; ++y) {
        if (anyWhiteInRow(image, y, fromX, toX)) {
            return true;
        }
    }
    return false;
}

// How many of the title bar's rows, top to bottom, hold white pixels in columns [fromX, toX).
int whiteRowSpan(const QImage& image, int fromX, int toX) {
    int top = -1;
    int bottom = -1;
    for (int y = 4; y < 22; ++y) {
        if (anyWhiteInRow(image, y, fromX, toX)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The rightmost column of the ramp (x = 4 to 904) with a white pixel; -1 if none.
int lastWhiteColumn(const QImage& image) {
    for (int x = 904; x >= 4; --x) {
        if (anyWhiteIn(image, x, x + 1)) {
            return x;
        }
    }
    return -1;
}

class GradientCaptionTest : public ::testing::Test {
protected:
    GradientCaptionTest() {
        for (QWidget* each : {&window, &other}) {
            each->resize(kGameWindowWidth, kGameWindowHeight);
            each->setPalette(testPalette());
        }
    }

    // A window that is not shown is not the active one: its ramp runs to the inactive colour.
    static QImage rendered(QWidget& widget) {
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage titleBarOf(const QString& title) {
        window.setWindowTitle(title);
        return rendered(window).copy(0, 0, kGameWindowWidth, 30);
    }

    QWidget window;
    QWidget other;
    int fontRequests = 0;
    std::optional<QFont> titleFont = fontOfPixels(12);
    ModGradient gradient{CaptionMetrics{}, [this] {
                             ++fontRequests;
                             return titleFont;
                         }};
};

// Guards the whole path from the band layout through the off-screen image to the one copy: every
// pixel of rows 4 to 21 from x = 4 to 904 has its band's colour, and nothing around it is painted.
TEST_F(GradientCaptionTest, theRenderedRampShowsEveryBandInItsColour) {
    gradient.InstallGradient(window);
    const QImage image = rendered(window);
    const CaptionLayout layout = layOutCaption(kGameWindowWidth, false, CaptionMetrics{});
    const std::vector<ColourRef> ramp = rampTowards(kInactiveCaption, layout.bandCount);

    int wrongPixels = 0;
    for (std::size_t i = 0; i < layout.bands.size(); ++i) {
        const QRect& band = layout.bands[i];
        for (int x = band.left(); x < band.left() + band.width(); ++x) {
            for (int y = 4; y < 22; ++y) {
                if (pixel(image, x, y) != fromColourRef(ramp[i])) {
                    if (wrongPixels == 0) {
                        ADD_FAILURE() << "band " << i << " at (" << x << ", " << y << ")";
                    }
                    ++wrongPixels;
                }
            }
        }
    }
    EXPECT_EQ(wrongPixels, 0);
    EXPECT_EQ(pixel(image, 904, 12), fromColourRef(ramp[111]));
    EXPECT_EQ(pixel(image, 904, 12), kInactiveCaption);

    const QColor background = window.palette().color(QPalette::Window);
    for (const QPoint outside : {QPoint(3, 12), QPoint(905, 12), QPoint(400, 3), QPoint(400, 22)}) {
        EXPECT_EQ(pixel(image, outside.x(), outside.y()), background)
            << outside.x() << "," << outside.y();
    }
}

TEST_F(GradientCaptionTest, theIconSitsAtTheLeftAndTheCaptionFollowsItInWhite) {
    window.setWindowIcon(solidIcon());
    gradient.InstallGradient(window);
    const QImage image = titleBarOf(u"Каютик"_s);

    EXPECT_EQ(pixel(image, 5, 5), kIconColour);
    EXPECT_EQ(pixel(image, 20, 20), kIconColour);
    EXPECT_FALSE(anyWhiteIn(image, 21, 26)) << "nothing between the icon and the text";
    EXPECT_TRUE(anyWhiteIn(image, 26, 40));
}

TEST_F(GradientCaptionTest, withoutAnIconTheCaptionStartsAtTheFrame) {
    gradient.InstallGradient(window);
    const QImage image = titleBarOf(u"Каютик"_s);

    EXPECT_FALSE(anyWhiteIn(image, 4, 6));
    EXPECT_TRUE(anyWhiteIn(image, 6, 12));
}

// A caption cut with an ellipsis ends in three dots: its last white pixels sit in a thin strip
// by the baseline, not in a letter's full height, and never pass the text rectangle.
TEST_F(GradientCaptionTest, aCaptionTooLongForTheBarEndsInAnEllipsis) {
    gradient.InstallGradient(window);
    const QImage image = titleBarOf(QString(200, u'Ж'));

    const int last = lastWhiteColumn(image);
    ASSERT_GT(last, 800) << "the text fills the bar";
    EXPECT_LT(last, 903);
    EXPECT_LE(whiteRowSpan(image, last - 10, last + 1), 3);
    EXPECT_GE(whiteRowSpan(image, 26, 40), 8);
}

TEST_F(GradientCaptionTest, leadingBlanksAreDroppedFromTheCaption) {
    gradient.InstallGradient(window);
    EXPECT_EQ(titleBarOf(u"   Каютик"_s), titleBarOf(u"Каютик"_s));
}

// The trailing blanks count: enough of them make the caption too long, and it gets an ellipsis
// far to the right of the word.
TEST_F(GradientCaptionTest, trailingBlanksAreKeptInTheCaption) {
    gradient.InstallGradient(window);
    EXPECT_FALSE(anyWhiteIn(titleBarOf(u"Каютик"_s), 800, 903));
    EXPECT_TRUE(anyWhiteIn(titleBarOf(u"Каютик"_s + QString(300, u' ')), 800, 903));
}

TEST_F(GradientCaptionTest, aSecondWindowAskingForTheGradientGetsNothing) {
    other.setWindowTitle(u"\"Каютик\""_s);
    const QImage before = rendered(other);

    gradient.InstallGradient(window);
    gradient.InstallGradient(other);

    EXPECT_EQ(gradient.paintedWindow(), &window);
    EXPECT_EQ(rendered(other), before);
    EXPECT_EQ(fontRequests, 1) << "the caption font is read once, at the first installation";
}

// The icon and the font are those of the moment of installation.
TEST_F(GradientCaptionTest, laterChangesOfIconAndTitleFontAreNotSeen) {
    gradient.InstallGradient(window);
    const QImage installed = titleBarOf(u"Каютик"_s);

    window.setWindowIcon(solidIcon());
    titleFont = fontOfPixels(20);
    EXPECT_EQ(titleBarOf(u"Каютик"_s), installed);
}

TEST_F(GradientCaptionTest, withoutATitleFontTheCaptionTakesTheWindowsOwnFont) {
    titleFont.reset();
    gradient.InstallGradient(window);

    window.setFont(fontOfPixels(8));
    const int smallSpan = whiteRowSpan(titleBarOf(u"ЖЖЖ"_s), 26, 100);
    window.setFont(fontOfPixels(15));
    const int largeSpan = whiteRowSpan(titleBarOf(u"ЖЖЖ"_s), 26, 100);

    EXPECT_GT(smallSpan, 0);
    EXPECT_GT(largeSpan, smallSpan);
}

// Guards against composing at the window's logical size and stretching the copy: at pixel ratio
// 2 the bands are exactly 16 device pixels wide, and the caption has detail finer than a doubled
// logical pixel.
TEST_F(GradientCaptionTest, atPixelRatioTwoTheTitleBarIsDrawnAtFullResolution) {
    gradient.InstallGradient(window);
    window.setWindowTitle(u"Каютик"_s);
    QImage image(2 * kGameWindowWidth, 2 * kGameWindowHeight, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    window.render(&image);
    image.setDevicePixelRatio(1);
    const std::vector<ColourRef> ramp = rampTowards(kInactiveCaption, 112);

    for (int band : {50, 110}) {
        const int left = 2 * (4 + 8 * band);
        EXPECT_EQ(pixel(image, left, 8), fromColourRef(ramp[band])) << band;
        EXPECT_EQ(pixel(image, left + 15, 8), fromColourRef(ramp[band])) << band;
    }
    EXPECT_EQ(pixel(image, 2 * 892, 8), fromColourRef(ramp[111]));
    EXPECT_EQ(pixel(image, 2 * 905 - 1, 2 * 22 - 1), fromColourRef(ramp[111]));

    int blocksWithDetail = 0;
    for (int y = 2 * 4; y < 2 * 22; y += 2) {
        for (int x = 2 * 26; x < 2 * 120; x += 2) {
            const QColor corner = pixel(image, x, y);
            if (pixel(image, x + 1, y) != corner || pixel(image, x, y + 1) != corner ||
                pixel(image, x + 1, y + 1) != corner) {
                ++blocksWithDetail;
            }
        }
    }
    EXPECT_GT(blocksWithDetail, 0);
}

// The screen's copy of the window, as last painted (not a fresh render).
QImage onScreen(QWidget& widget) {
    return widget.screen()
        ->grabWindow(widget.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void activate(QWidget& widget) {
    widget.activateWindow();
    for (int i = 0; i < 5 && !widget.isActiveWindow(); ++i) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

// Guards the repaint on activation: the ramp on screen turns towards the inactive colour when
// another window is activated and back when the window is activated again. The palette's active
// and inactive groups are alike, as in Qt's stock palette, so the window itself sees no reason to
// repaint and the inactive title bar takes the disabled highlight.
TEST_F(GradientCaptionTest, theRampFollowsTheWindowsActivation) {
    QPalette stock = window.palette();
    stock.setColor(QPalette::Inactive, QPalette::Highlight, kActiveCaption);
    stock.setColor(QPalette::Disabled, QPalette::Highlight, kInactiveCaption);
    ASSERT_TRUE(stock.isEqual(QPalette::Active, QPalette::Inactive));
    window.setPalette(stock);
    gradient.InstallGradient(window);
    window.show();
    other.show();

    activate(window);
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(pixel(onScreen(window), 900, 12), kActiveCaption);

    activate(other);
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_EQ(pixel(onScreen(window), 900, 12), kInactiveCaption);

    activate(window);
    EXPECT_EQ(pixel(onScreen(window), 900, 12), kActiveCaption);
}

TEST_F(GradientCaptionTest, aWindowTooNarrowForOneBandShowsNoRamp) {
    window.resize(60, 200);  // ramp width 2
    window.setWindowTitle(u"Каютик"_s);
    const QImage before = rendered(window);
    gradient.InstallGradient(window);
    EXPECT_EQ(rendered(window), before);
}

TEST_F(GradientCaptionTest, aWindowWithRoomForOneBandPaintsItInTheEndColour) {
    window.resize(70, 200);  // ramp width 14: one band, which is already the end colour
    gradient.InstallGradient(window);
    EXPECT_EQ(pixel(rendered(window), 10, 10), kInactiveCaption);
}

struct OversizeCase {
    const char* name;
    int captionHeight;
    int fontPixels;
};

class OversizeCaption : public GradientCaptionTest,
                        public ::testing::WithParamInterface<OversizeCase> {};

// Title bars taller than the off-screen image, or captions in a huge font, are drawn as far as
// they go without harm; the ramp still reaches its end colour.
TEST_P(OversizeCaption, paintsWithoutHarm) {
    CaptionMetrics metrics;
    metrics.captionHeight = GetParam().captionHeight;
    const int fontPixels = GetParam().fontPixels;
    ModGradient tall(metrics,
                     [fontPixels] { return std::optional<QFont>(fontOfPixels(fontPixels)); });
    window.setWindowTitle(u"Каютик"_s);
    tall.InstallGradient(window);
    const QImage image = rendered(window);
    EXPECT_EQ(pixel(image, 900, 5), kInactiveCaption);
    EXPECT_EQ(pixel(image, 900, 21), kInactiveCaption);
}

INSTANTIATE_TEST_SUITE_P(Captions, OversizeCaption,
                         ::testing::Values(OversizeCase{"tallerThanTheOffscreenImage", 80, 12},
                                           OversizeCase{"inAHugeFont", 19, 100},
                                           OversizeCase{"tallAndHuge", 60, 100}),
                         [](const ::testing::TestParamInfo<OversizeCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace kutyapik::caption
