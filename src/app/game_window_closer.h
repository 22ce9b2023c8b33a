#pragma once

// Every close of the game window, whether from its close box, the window manager (Alt+F4), a
// termination signal or the game's own exit question, runs the game's close handlers; the window
// closes when they grant it. Their answer always ends the program.

#include <QPointer>
#include <functional>

#include "framed_window.h"
#include "game_window.h"

namespace kutyapik {

class GameWindowCloser final : public GameWindowHost {
public:
    // `programEnded` tells whether the program has ended: then no further handler runs.
    explicit GameWindowCloser(std::function<bool()> programEnded)
        : programEnded_(std::move(programEnded)) {}

    // From now on every close of `window` goes to `game`'s handlers.
    void attach(caption::FramedWindow& window, GameWindow& game);

    // Closes the window for `reason`, as the window system would.
    void close(UnloadMode reason);
    void destroyGameWindow() override { close(UnloadMode::Code); }

private:
    void handleClose(QCloseEvent& event);

    std::function<bool()> programEnded_;
    QPointer<caption::FramedWindow> window_;
    GameWindow* game_ = nullptr;
    // A close that nobody in the program asked for comes from the user, through the window manager.
    UnloadMode reason_ = UnloadMode::ControlMenu;
};

}  // namespace kutyapik
