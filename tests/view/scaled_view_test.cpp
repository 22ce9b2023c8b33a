#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <cmath>
#include <string>

#include "field_widget.h"
#include "game_view.h"
#include "key_codes.h"
#include "recording_services.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void clickAt(QWidget& widget, QPoint at) {
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The tooltip the view shows when the pointer rests at `at` (view coordinates); empty when none
// of the widgets under it answers.
QString toolTipAt(QWidget& view, QPoint at) {
    QWidget* under = view.childAt(at);
    QWidget& target = under != nullptr ? *under : view;
    QHelpEvent request(QEvent::ToolTip, target.mapFrom(&view, at), view.mapToGlobal(at));
    QApplication::sendEvent(&target, &request);
    return request.isAccepted() ? QToolTip::text() : QString();
}

// The view as full screen gives it room: a screen of `size`.
class ScaledView : public ::testing::Test, protected GameFixture {
protected:
    void showOn(QSize size) {
        window.Form_Load();
        view.setMinimumSize(0, 0);
        view.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view.show();  // a hidden widget hears of its new size only when shown
        view.resize(size);
        view.sync();
    }

    // Where the middle of a scene pixel is on the view.
    QPoint onView(QPoint scene) const {
        const ViewScale& scale = view.scale();
        return scale.origin + QPoint(static_cast<int>((scene.x() + 0.5) * scale.factor),
                                     static_cast<int>((scene.y() + 0.5) * scale.factor));
    }

    PictureCatalog pictures;
    GameView view{window, pictures};
};

TEST_F(ScaledView, theSceneFillsTheScreensHeightOrWidthAndIsCentred) {
    struct Case {
        QSize screen;
        qreal factor;
        QPoint origin;
    };
    for (const Case& c :
         {Case{{1024, 768}, 1024.0 / 951, {0, 65}}, Case{{1920, 1080}, 1080.0 / 592, {92, 0}},
          Case{{3840, 2160}, 2160.0 / 592, {185, 0}}}) {
        showOn(c.screen);
        EXPECT_DOUBLE_EQ(view.scale().factor, c.factor) << c.screen.width();
        EXPECT_EQ(view.scale().origin, c.origin) << c.screen.width();
        const QRect field = view.field().geometry();
        EXPECT_NEAR(field.left(), c.origin.x() + 8 * c.factor, 1) << c.screen.width();
        EXPECT_NEAR(field.width(), 793 * c.factor, 1) << c.screen.width();
    }
}

// Guards against a blurred picture: a bitmap drawn at the designed size and stretched. Every
// opaque pixel of a ghost on the screen must be the very pixel its drawing rendered at the scaled
// size gave.
TEST_F(ScaledView, aGhostIsDrawnFromItsDrawingAtTheScaledSizePixelForPixel) {
    showOn({1920, 1080});
    const Sprite& ghost = window.Image4(3);
    const qreal factor = view.scale().factor;
    const QImage drawn =
        pictures.pixmap(ghost.picture, factor).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_GT(drawn.width(), 90);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int border = window.Picture1.borderPx;
    const QPoint at =
        view.field().geometry().topLeft() +
        QPoint(static_cast<int>(std::lround((toPixels(ghost.left) + border) * factor)),
               static_cast<int>(std::lround((toPixels(ghost.top) + border) * factor)));
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                ++opaque;
                differing += shown.pixel(at + QPoint(x, y)) != pixel ? 1 : 0;
            }
        }
    }
    EXPECT_GT(opaque, drawn.width() * drawn.height() / 3);
    EXPECT_EQ(differing, 0);
}

// Guards against clicks that land where the unscaled scene would have had the object.
TEST_F(ScaledView, clicksAtTheScaledPlacesRaiseAnOperandStartAModeAndAskAboutLeaving) {
    for (const QSize screen : {QSize(1024, 768), QSize(3840, 2160)}) {
        showOn(screen);
        const Integer addend = window.addend;
        clickAt(view, onView(pixelRect(window.Label3).center()));
        EXPECT_EQ(window.addend, addend + 1) << screen.width();

        const Button& design = window.Command2;
        const QPoint button = onView(QRect(toPixels(design.left), toPixels(design.top),
                                           toPixels(design.width), toPixels(design.height))
                                         .center());
        auto* command2 = qobject_cast<QPushButton*>(view.childAt(button));
        ASSERT_NE(command2, nullptr) << screen.width();
        command2->click();
        EXPECT_TRUE(window.Timer7.enabled()) << screen.width();

        messageBox.answer = kAnswerNo;
        const auto asked = messageBox.shown.size();
        clickAt(view, onView(pixelRect(window.Image20).center()));
        EXPECT_EQ(messageBox.shown.size(), asked + 1) << screen.width();
    }
}

// Guards against a painted object that tells nothing when the pointer rests on it, or tells of
// another: the objects in the field and beside it are not widgets, and answer where the view shows
// them, at the designed size and scaled. Of the ghosts, only ghost 0 has a tip at the start.
TEST_F(ScaledView, aPaintedObjectShowsItsTooltipWhereTheViewShowsIt) {
    struct Case {
        const SceneObject& object;
        QPoint origin;  // where the object's container shows its top-left, in scene pixels
        std::string tip;
    };
    const int border = window.Picture1.borderPx;
    const QPoint field(toPixels(window.Picture1.left) + border,
                       toPixels(window.Picture1.top) + border);
    for (const QSize screen : {QSize(951, 592), QSize(1920, 1080)}) {
        showOn(screen);
        for (const Case& c : {Case{window.Image4(0), field, "0"}, Case{window.Image4(7), field, ""},
                              Case{window.Label4, {}, "Знак сложения"}}) {
            const QPoint at = onView(c.origin + pixelRect(c.object).center());
            EXPECT_EQ(toolTipAt(view, at).toStdString(), c.tip) << screen.width();
        }
    }
}

TEST_F(ScaledView, thePauseDimsTheFieldUnderItsBannerAndGoesWithTheResume) {
    SwitchableSound soundSwitch([] { return std::unique_ptr<SoundService>(); }, false);
    PlayerControls controls(window, clock, soundSwitch);
    showOn({1920, 1080});
    view.setPlayerControls(controls);
    const QPoint sky = view.field().geometry().topLeft() + QPoint(40, 40);
    const QColor before = view.grab().toImage().pixelColor(sky);

    controls.pause();
    EXPECT_TRUE(view.field().showsPause());
    const QColor dimmed = view.grab().toImage().pixelColor(sky);
    EXPECT_LT(dimmed.lightness(), before.lightness() - 20);

    controls.keyDown(keys::kP, 0);
    EXPECT_FALSE(view.field().showsPause());
    EXPECT_EQ(view.grab().toImage().pixelColor(sky), before);
}

}  // namespace
}  // namespace kutyapik
