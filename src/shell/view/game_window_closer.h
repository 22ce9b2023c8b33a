#pragma once

// Every close of the game window, whether from its close box, the window manager (Alt+F4), a
// termination signal or the game's own exit question, runs the game's close handlers; the window
// closes when they grant it. Their answer always ends the program.

#include <QPointer>

#include "caption/framed_window.h"
#include "game/game_window.h"
#include "platform/qt/qt_program_control.h"

namespace kutyapik {

class GameWindowCloser final : public GameWindowHost {
public:
    explicit GameWindowCloser(const QtProgramControl& program) : program_(program) {}

    // From now on every close of `window` goes to `game`'s handlers.
    void attach(caption::FramedWindow& window, GameWindow& game);

    // Closes the window for `reason`, as the window system would.
    void close(UnloadMode reason);
    void destroyGameWindow() override { close(UnloadMode::Code); }

private:
    void handleClose(QCloseEvent& event);

    const QtProgramControl& program_;
    QPointer<caption::FramedWindow> window_;
    GameWindow* game_ = nullptr;
    // A close that nobody in the program asked for comes from the user, through the window manager.
    UnloadMode reason_ = UnloadMode::ControlMenu;
};

}  // namespace kutyapik
