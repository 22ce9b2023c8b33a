#include "about_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include "gradient_title_bar.h"
#include "lifebuoy_icon.h"
#include "recording_services.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

int visibleAboutWindows() {
    int visible = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        visible += qobject_cast<AboutView*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    }
    return visible;
}

// The program's about window as the program wires it, with the views it made.
class AboutViewTest : public ::testing::Test {
protected:
    AboutView& shown() {
        reference.show();
        return *latest;
    }

    testing::RecordingTitleBar titleBar;
    PictureCatalog pictures;
    QIcon icon = lifebuoyIcon(pictures, 1.0);
    AboutView* latest = nullptr;
    int made = 0;
    qreal gameScale = 1;       // how large the game is shown, as the program tells the window
    QWindow* owner = nullptr;  // the game's window, as the program tells the about window
    AboutWindowReference reference{titleBar, [this](AboutWindow& about) {
                                       auto view =
                                           std::make_unique<AboutView>(about, pictures, icon);
                                       view->gameScale = [this] { return gameScale; };
                                       view->owner = [this] { return owner; };
                                       latest = view.get();
                                       ++made;
                                       return view;
                                   }};
};

TEST_F(AboutViewTest, isAFixedWindowOfItsClientSizeWithItsCaptionIconAndOkFocused) {
    AboutView& view = shown();

    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.isWindow());
    EXPECT_EQ(view.size(), QSize(320, 206));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.windowTitle(), QString::fromUtf8("\"Каютик\""));
    EXPECT_FALSE(view.windowIcon().isNull());
    EXPECT_FALSE(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(view.focusWidget(), &view.okButton());
    EXPECT_EQ(view.okButton().text(), QString::fromUtf8("Ок"));
    EXPECT_EQ(view.okButton().geometry(), QRect(143, 168, 33, 25));
}

// Guards against a purpose sentence that runs off the label or does not wrap, and an author's
// name cut off by its fixed-size label.
// Guards against an about window a Wayland compositor places anywhere, away from the game (a
// client cannot place a window there): it belongs to the game's window, as a dialog does.
TEST_F(AboutViewTest, belongsToTheGamesWindow) {
    QWidget game;
    game.show();
    owner = game.windowHandle();
    AboutView& view = shown();
    ASSERT_NE(view.windowHandle(), nullptr);
    EXPECT_EQ(view.windowHandle()->transientParent(), game.windowHandle());
}

TEST_F(AboutViewTest, itsPurposeWrapsIntoTwoLinesAndTheAuthorsNameFitsItsLabel) {
    shown();
    const AboutWindow& about = *reference.window();

    const Label& purpose = about.Label3;
    EXPECT_EQ(purpose.width, 4530);
    const int lineHeight = QFontMetrics(qtFont(purpose.font)).height();
    EXPECT_EQ(toPixels(purpose.height), 2 * lineHeight);

    const Label& author = about.Label4;
    const QFontMetrics metrics(qtFont(author.font));
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(author.caption)),
              toPixels(author.width));
    EXPECT_LE(metrics.height(), toPixels(author.height));
}

// Guards against a window that paints nothing over its own background, or not its picture.
TEST_F(AboutViewTest, paintsTheDiagonalPictureAndTheBlueTitle) {
    AboutView& view = shown();
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QColor topLeft = image.pixelColor(1, 1);
    const QColor bottomRight = image.pixelColor(image.width() - 2, image.height() - 2);
    EXPECT_GT(topLeft.lightness(), 240);
    EXPECT_GT(bottomRight.blue(), bottomRight.red() + 60);

    const QRect title = pixelRect(reference.window()->Label19);
    int blue = 0;
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 200);
}

// Guards against a tiny window over a game in full screen, and a window that keeps the large
// size once the game is back in its window.
TEST_F(AboutViewTest, opensAtTheScaleTheGameIsShownAt) {
    gameScale = 2;
    AboutView& view = shown();
    EXPECT_EQ(view.size(), QSize(640, 412));
    EXPECT_EQ(view.okButton().geometry(), QRect(286, 336, 66, 50));
    EXPECT_EQ(view.okButton().font().pixelSize(),
              2 * qtFont(reference.window()->Command1.font).pixelSize());

    // The title is painted at the new size: its blue ink covers about four times the 200 pixels
    // it covers at the designed size.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect title = pixelRect(reference.window()->Label19);
    int blue = 0;
    for (int y = 2 * title.top(); y <= 2 * title.bottom() + 1; ++y) {
        for (int x = 2 * title.left(); x <= 2 * title.right() + 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 800);

    gameScale = 1;
    shown();
    EXPECT_EQ(view.size(), QSize(320, 206));
    EXPECT_EQ(view.okButton().geometry(), QRect(143, 168, 33, 25));
}

// Guards against a window reopened as it was left, a put-away window that stays on screen, and
// a second window beside the first.
TEST_F(AboutViewTest, okEnterOrTheCloseBoxPutItAwayAndTheNextRequestMakesAFreshOne) {
    struct Case {
        const char* name;
        std::function<void(AboutView&)> putAway;
    };
    const std::vector<Case> cases{
        {"click on Ок", [](AboutView& view) { view.okButton().click(); }},
        {"Enter on Ок",
         [](AboutView& view) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(&view.okButton(), &enter);
         }},
        {"close box", [](AboutView& view) { EXPECT_TRUE(view.close()); }},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        AboutView& view = shown();
        reference.window()->Label2.caption = "changed while open";
        shown();
        EXPECT_EQ(visibleAboutWindows(), 1);
        const int madeBefore = made;

        way.putAway(view);
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(reference.window(), nullptr);
        EXPECT_EQ(visibleAboutWindows(), 0);

        shown();
        EXPECT_EQ(made, madeBefore + 1);
        EXPECT_EQ(reference.window()->Label2.caption, "Версия 1.5");
        EXPECT_EQ(visibleAboutWindows(), 1);
        latest->okButton().click();
    }
}

// Guards against the about window taking the painted title bar from the game window.
TEST(AboutViewTitleBar, theAboutWindowKeepsTheStandardTitleBar) {
    caption::ModGradient gradient;
    caption::GradientTitleBar titleBar(gradient);
    QWidget game;
    titleBar.setWindow(AppWindow::Game, &game);
    titleBar.installGradient(AppWindow::Game);
    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, 1.0);
    AboutView* made = nullptr;
    AboutWindowReference reference(titleBar, [&](AboutWindow& about) {
        auto view = std::make_unique<AboutView>(about, pictures, icon);
        titleBar.setWindow(AppWindow::About, view.get());
        made = view.get();
        return view;
    });

    reference.show();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(gradient.paintedWindow(), &game);
}

}  // namespace
}  // namespace kutyapik
