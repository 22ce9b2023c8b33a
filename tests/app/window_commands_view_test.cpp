/*
 * Drives the game's commands as a user would and checks what the recording services noted.
 * Synthetic mouse events go to a GameView over the fixture's window, and the sprites' visibility
 * and the recorded calls are read back. The closing tests build a second, framed window whose
 * close requests pass through a GameWindowCloser, and expect it hidden with one end request.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

#include "framed_window.h"
#include "game_view.h"
#include "game_window_closer.h"
#include "recording_services.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

// Delivery is synchronous, so expectations can follow at once. `held` is the button state after
// the event: the button itself on a press, none on its release.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class WindowCommandsView : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override {
        window.Form_Load();
        view.sync();
    }

    // Declared before the view, which is built with it and must be destroyed first.
    PictureCatalog pictures;
    GameView view{window, pictures};
};

// Guards against a command that only the left button runs, or that is lost when the pointer
// leaves the button before the release.
TEST_F(WindowCommandsView, anyMouseButtonPressesAndTheReleaseBelongsToThePressedButtonWherever) {
    // Answering No keeps the window in play, since the same one serves all twelve rounds (2
    // buttons, 3 mouse buttons, 2 release places).
    messageBox.answer = kAnswerNo;
    struct Case {
        const char* name;
        Sprite& released;
        Sprite& pressed;
        std::function<int()> commandsRun;
    };
    const std::vector<Case> buttons{
        {"exit", window.Image20, window.Image19, [this] { return int(messageBox.shown.size()); }},
        {"about", window.Image18, window.Image17, [this] { return aboutWindow.showRequests; }},
    };
    // A negative x lies outside the widget whatever its size.
    const QPoint farAway(-200, 900);
    for (const Case& button : buttons) {
        for (const Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            for (const bool releaseOver : {true, false}) {
                SCOPED_TRACE(::testing::Message() << button.name << " mouse " << int(mouse)
                                                  << (releaseOver ? " over" : " away"));
                const QPoint centre = pixelRect(button.released).center();
                // The counts run on across rounds, so each round compares with its own start.
                const int before = button.commandsRun();

                sendMouse(view, QEvent::MouseButtonPress, centre, mouse, mouse);
                EXPECT_TRUE(button.pressed.visible);
                EXPECT_FALSE(button.released.visible);
                // Sent to the view even when far outside it, as Qt does for the widget that took
                // the press.
                sendMouse(view, QEvent::MouseButtonRelease, releaseOver ? centre : farAway, mouse,
                          Qt::NoButton);

                EXPECT_EQ(button.commandsRun(), before + 1);
                EXPECT_TRUE(button.released.visible);
                EXPECT_FALSE(button.pressed.visible);
            }
        }
    }
}

TEST_F(WindowCommandsView, theBannerOpensThePageOnlyWhenReleasedOverIt) {
    identity.folder = "/nonexistent/kutyapik";
    const QPoint banner = pixelRect(window.Image25).center();

    sendMouse(view, QEvent::MouseButtonPress, banner, Qt::LeftButton, Qt::LeftButton);
    // Still inside the view, but off the banner.
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(browser.opened.empty());

    sendMouse(view, QEvent::MouseButtonPress, banner, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, banner, Qt::LeftButton, Qt::NoButton);
    // Comparing the whole list also proves that the second click opened one page, not two.
    EXPECT_EQ(browser.opened, std::vector<std::string>{identity.homepage});
}

// The game window framed as in the program, its closes routed through the game's handlers.
struct ClosableGame : GameFixture {
    // Must precede `game`, which is handed a reference to it; `frame` comes last so that its view
    // goes before the game and pictures it uses.
    GameWindowCloser closer{[this] { return program.endRequests > 0; }};
    GameWindow game{clock, GameServices{messageBox, sound, singleCopy, pictureFiles, browser,
                                        titleBar, program, random, closer, aboutWindow, identity}};
    PictureCatalog pictures;
    caption::FramedWindow frame{new GameView(game, pictures)};

    ClosableGame() {
        closer.attach(frame, game);
        game.Form_Load();
        // Without this the later check that the frame is hidden would pass trivially.
        frame.show();
    }
};

// Guards against a close that is refused, asks first, or leaves the program running, whether the
// user, a termination signal or the exit question closes the window.
TEST(GameWindowCloser, everyCloseOfTheFramedWindowIsGrantedAndEndsTheProgram) {
    struct Case {
        const char* name;
        std::function<void(ClosableGame&)> close;
    };
    const std::vector<Case> cases{
        {"close box", [](ClosableGame& g) { g.frame.close(); }},
        {"termination signal", [](ClosableGame& g) { g.closer.close(UnloadMode::SessionEnd); }},
        {"exit question, Yes",
         [](ClosableGame& g) {
             g.messageBox.answer = kAnswerYes;
             g.game.Image20_MouseDown();
             g.game.Image20_MouseUp();
         }},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        // A fresh game for each way, so the end requests count from zero.
        ClosableGame g;
        way.close(g);
        EXPECT_FALSE(g.frame.isVisible());
        EXPECT_EQ(g.program.endRequests, 1);
    }
}

}  // namespace
}  // namespace kutyapik
