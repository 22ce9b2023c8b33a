#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QShowEvent>

#include "framed_window.h"
#include "game_view.h"
#include "mod_gradient.h"
#include "recording_services.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

// The game window as the program frames it, with the painted title bar, after its load step.
struct FramedGame : GameFixture {
    PictureCatalog pictures;
    caption::FramedWindow frame{new GameView(window, pictures)};
    caption::ModGradient gradient;

    FramedGame() {
        frame.setWindowTitle(QString::fromStdString(window.caption));
        gradient.InstallGradient(frame);
        window.Form_Load();
        static_cast<GameView&>(frame.client()).sync();
    }

    QImage shown() { return frame.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Guards against a window whose title bar and focused button change as the window manager gets
// round to activating it, a moment after its first picture: from its showing it looks as it will
// once active, and as it is again once the window system has said.
TEST(FramedGameWindow, looksActiveFromItsShowingAsItWillOnceActive) {
    FramedGame game;
    const QImage hidden = game.shown();
    ASSERT_FALSE(game.frame.looksActive());

    // Shown: the platform makes it active when events are next delivered.
    game.frame.show();
    ASSERT_FALSE(game.frame.isActiveWindow());
    EXPECT_TRUE(game.frame.looksActive());
    const QImage awaiting = game.shown();
    EXPECT_NE(awaiting, hidden);

    ASSERT_TRUE(waitFor([&] { return game.frame.isActiveWindow(); }, 2000));
    EXPECT_EQ(game.shown(), awaiting);
    EXPECT_EQ(QApplication::focusWidget(), game.frame.findChild<QPushButton*>());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([&] { return !game.frame.isActiveWindow(); }, 2000));
    EXPECT_FALSE(game.frame.looksActive());
    EXPECT_EQ(game.shown(), hidden);
}

// A window the window system never makes active looks inactive once the wait is over. (The test
// platform activates every window it shows, so the window is only told it shows.)
TEST(FramedGameWindow, looksAsItIsWhenTheWindowSystemNeverSays) {
    FramedGame game;
    const QImage inactive = game.shown();
    QShowEvent showing;
    QApplication::sendEvent(&game.frame, &showing);
    EXPECT_TRUE(game.frame.looksActive());
    EXPECT_NE(game.shown(), inactive);

    ASSERT_TRUE(waitFor([&] { return !game.frame.looksActive(); },
                        4 * caption::FramedWindow::kActivationAwaited.count()));
    EXPECT_EQ(game.shown(), inactive);
}

}  // namespace
}  // namespace kutyapik
