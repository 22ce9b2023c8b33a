#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "caption_layout.h"
#include "framed_window.h"
#include "mod_gradient.h"

namespace kutyapik::caption {
namespace {

using namespace Qt::StringLiterals;

constexpr QColor kActiveCaption(10, 36, 106);
constexpr QColor kInactiveCaption(128, 128, 128);

QPalette testPalette() {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, kActiveCaption);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kInactiveCaption);
    return palette;
}

QWidget* gameSizedClient() {
    auto* client = new QWidget;
    client->setFixedSize(951, 592);
    return client;
}

std::optional<QFont> testTitleFont() {
    QFont font;
    font.setPixelSize(12);
    return font;
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void click(QWidget& widget, QPoint pressAt, QPoint releaseAt) {
    sendMouse(widget, QEvent::MouseButtonPress, pressAt, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, releaseAt, Qt::NoButton);
}

class FramedWindowTest : public ::testing::Test {
protected:
    FramedWindowTest() {
        window.setPalette(testPalette());
        window.setWindowTitle(u"Каютик"_s);
        window.setCloseHandler([this](QCloseEvent& event) {
            ++closeRequests;
            event.setAccepted(acceptClose);
        });
    }

    QImage rendered() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QPoint centreOf(CaptionButton button) const { return window.buttonRect(button).center(); }

    FramedWindow window{gameSizedClient()};
    int closeRequests = 0;
    bool acceptClose = true;
};

TEST_F(FramedWindowTest, aGameSizedClientSitsUnderTheTitleBarOfAFixed957By617Window) {
    EXPECT_EQ(window.size(), QSize(957, 617));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.client().geometry(), QRect(3, 22, 951, 592));
    EXPECT_EQ(window.titleBarRect(), QRect(3, 3, 951, 19));
}

// The ramp of a window this wide stops where the minimize button starts; the buttons run left to
// right inside the title bar without overlapping.
TEST_F(FramedWindowTest, theCaptionButtonsStartWhereTheRampStops) {
    const QRect excluded = layOutCaption(window.width(), true, CaptionMetrics{}).excluded;
    const QRect minimize = window.buttonRect(CaptionButton::Minimize);
    const QRect maximize = window.buttonRect(CaptionButton::Maximize);
    const QRect close = window.buttonRect(CaptionButton::Close);
    EXPECT_EQ(minimize.left(), excluded.left() + excluded.width());
    EXPECT_LT(minimize.right(), maximize.left());
    EXPECT_LT(maximize.right(), close.left());
    for (const QRect& button : {minimize, maximize, close}) {
        EXPECT_TRUE(window.titleBarRect().contains(button)) << button.x();
    }
}

struct ButtonClickCase {
    const char* name;
    CaptionButton pressOn;
    CaptionButton releaseOn;
    int closeRequests;
    bool minimized;
};

class FramedWindowButtons : public FramedWindowTest,
                            public ::testing::WithParamInterface<ButtonClickCase> {};

// A button acts when pressed and released over it, like any push button; the disabled maximize
// does nothing.
TEST_P(FramedWindowButtons, actOnlyWhenReleasedOverThePressedButton) {
    const ButtonClickCase& clicked = GetParam();
    window.show();
    click(window, centreOf(clicked.pressOn), centreOf(clicked.releaseOn));
    EXPECT_EQ(closeRequests, clicked.closeRequests);
    EXPECT_EQ(window.isVisible(), clicked.closeRequests == 0);
    EXPECT_EQ(window.isMinimized(), clicked.minimized);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, FramedWindowButtons,
    ::testing::Values(ButtonClickCase{"closeClosesTheWindow", CaptionButton::Close,
                                      CaptionButton::Close, 1, false},
                      ButtonClickCase{"closeReleasedElsewhereDoesNothing", CaptionButton::Close,
                                      CaptionButton::Maximize, 0, false},
                      ButtonClickCase{"minimizeMinimizes", CaptionButton::Minimize,
                                      CaptionButton::Minimize, 0, true},
                      ButtonClickCase{"maximizeIsDisabled", CaptionButton::Maximize,
                                      CaptionButton::Maximize, 0, false}),
    [](const ::testing::TestParamInfo<ButtonClickCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// The close button goes through the program's close handler, which may refuse.
TEST_F(FramedWindowTest, aRefusedCloseLeavesTheWindowOpen) {
    acceptClose = false;
    window.show();
    click(window, centreOf(CaptionButton::Close), centreOf(CaptionButton::Close));
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FramedWindowTest, theCloseButtonTurnsRedUnderTheMouse) {
    const QPoint corner = window.buttonRect(CaptionButton::Close).topLeft() + QPoint(1, 1);
    EXPECT_NE(rendered().pixelColor(corner), kCloseHoverColour);

    sendMouse(window, QEvent::MouseMove, centreOf(CaptionButton::Close), Qt::NoButton);
    EXPECT_EQ(rendered().pixelColor(corner), kCloseHoverColour);

    sendMouse(window, QEvent::MouseMove, QPoint(400, 12), Qt::NoButton);
    EXPECT_NE(rendered().pixelColor(corner), kCloseHoverColour);
}

// Where no window manager takes over the move, the window follows the pointer itself.
TEST_F(FramedWindowTest, draggingTheTitleBarMovesTheWindow) {
    window.show();
    window.move(100, 100);
    const QPoint grip(300, 12);
    sendMouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, grip + QPoint(40, 25), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, grip + QPoint(40, 25), Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(140, 125));
}

// Guards against a window glued to the pointer: only a drag with the button held moves the
// window; a click, a jitter of the hand, or a pointer that moves on after the button came up
// elsewhere leave it where it is, and nothing moves it once the button is up.
TEST_F(FramedWindowTest, onlyADragWithTheButtonHeldMovesTheWindow) {
    struct Case {
        const char* what;
        QPoint pointerGoes;
        Qt::MouseButtons held;
        QPoint windowGoes;
    };
    const int jitter = QApplication::startDragDistance() - 1;
    const Case cases[] = {
        {"a click", QPoint(0, 0), Qt::LeftButton, QPoint(0, 0)},
        {"a jitter within the drag distance", QPoint(jitter, 0), Qt::LeftButton, QPoint(0, 0)},
        {"a move after a release we did not see", QPoint(40, 25), Qt::NoButton, QPoint(0, 0)},
        {"a drag", QPoint(40, 25), Qt::LeftButton, QPoint(40, 25)},
    };
    window.show();
    const QPoint grip(300, 12);
    for (const Case& c : cases) {
        window.move(100, 100);
        sendMouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        sendMouse(window, QEvent::MouseMove, grip + c.pointerGoes, c.held);
        if (c.held != Qt::NoButton) {
            sendMouse(window, QEvent::MouseButtonRelease, grip + c.pointerGoes, Qt::NoButton);
        }
        sendMouse(window, QEvent::MouseMove, grip + QPoint(80, 60), Qt::NoButton);
        EXPECT_EQ(window.pos(), QPoint(100, 100) + c.windowGoes) << c.what;
    }
}

// Guards the hand-over of the paint: the window's own title bar (plain colour, its own caption
// text) must not cover the ramp. Inside the painter's excluded rectangle the framed window looks
// exactly like a bare window painted by the gradient alone.
TEST_F(FramedWindowTest, theFramePainterLeavesTheRampAlone) {
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    window.setWindowIcon(QIcon(icon));
    QWidget bare;
    bare.resize(window.size());
    bare.setPalette(testPalette());
    bare.setWindowTitle(window.windowTitle());
    bare.setWindowIcon(window.windowIcon());
    ModGradient framedGradient(CaptionMetrics{}, testTitleFont);
    ModGradient bareGradient(CaptionMetrics{}, testTitleFont);
    framedGradient.InstallGradient(window);
    bareGradient.InstallGradient(bare);

    const QRect excluded = layOutCaption(window.width(), true, CaptionMetrics{}).excluded;
    const QImage framed = rendered().copy(excluded);
    const QImage alone = bare.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(excluded);
    EXPECT_EQ(framed, alone);
    EXPECT_EQ(framed.pixelColor(framed.width() - 1, 8), kInactiveCaption);
}

// A game-sized client that paints all of itself, as the game's views do.
class OpaqueClient final : public QWidget {
public:
    static constexpr QColor kColour{40, 120, 200};
    OpaqueClient() {
        setFixedSize(951, 592);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), kColour); }
};

// The window as it paints itself and its client over a picture of `mark`: whatever it leaves
// unpainted keeps the mark, as a window on the screen would keep what was there before.
QImage paintedOver(QWidget& window, QColor mark) {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(mark);
    window.render(&image);
    return image;
}

int pixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

constexpr QColor kMark(255, 0, 255);

// Guards the window that fills no background under a client that paints all of itself: its
// border, its title bar (plain, or with the ramp over it) and the client leave no pixel unpainted.
TEST(OpaqueFramedWindow, leavesNoPixelUnpaintedAroundAClientThatPaintsAllOfItself) {
    for (const bool ramp : {false, true}) {
        SCOPED_TRACE(ramp ? "with the ramp" : "plain title bar");
        FramedWindow window(new OpaqueClient);
        window.setPalette(testPalette());
        window.setWindowTitle(u"Каютик"_s);
        ModGradient gradient(CaptionMetrics{}, testTitleFont);
        if (ramp) {
            gradient.InstallGradient(window);
        }
        EXPECT_TRUE(window.testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage shown = paintedOver(window, kMark);
        EXPECT_EQ(pixelsOf(shown, kMark), 0);
        EXPECT_EQ(pixelsOf(shown, OpaqueClient::kColour), 951 * 592);
    }
}

// A client that leaves some of itself to the background still has the window's background under it.
TEST(OpaqueFramedWindow, keepsItsBackgroundUnderAClientThatDoesNotPaintAllOfItself) {
    FramedWindow window(gameSizedClient());
    window.setPalette(testPalette());
    const QImage shown = paintedOver(window, kMark);
    EXPECT_EQ(pixelsOf(shown, kMark), 0);
    EXPECT_EQ(shown.pixelColor(window.client().geometry().center()),
              window.palette().color(QPalette::Window));
}

}  // namespace
}  // namespace kutyapik::caption
