/*
 * Turns a close event of the attached window into the game's query and unload calls, then accepts
 * or ignores it by the cancel value they leave.
 */
#include "game_window_closer.h"

#include <QCloseEvent>

namespace kutyapik {

void GameWindowCloser::attach(caption::FramedWindow& window, GameWindow& game) {
    window_ = &window;
    game_ = &game;
    window.setCloseHandler([this](QCloseEvent& event) { handleClose(event); });
}

void GameWindowCloser::close(UnloadMode reason) {
    if (window_ == nullptr) {
        return;
    }
    // The close event carries no reason, so handleClose() reads it from this member while close()
    // runs.
    reason_ = reason;
    window_->close();
    reason_ = UnloadMode::ControlMenu;
}

void GameWindowCloser::handleClose(QCloseEvent& event) {
    Integer cancel = 0;
    game_->Form_QueryUnload(cancel, reason_);
    // An ended program runs no further handler.
    if (cancel == 0 && !programEnded_()) {
        game_->Form_Unload(cancel);
    }
    event.setAccepted(cancel == 0);
}

}  // namespace kutyapik
