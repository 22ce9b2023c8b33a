// The game window's commands besides the game itself: the exit button, the about button, the web
// link banner, and what every close of the window does.

#include "game_window.h"
#include "internet_shortcut.h"

namespace kutyapik {

namespace {

constexpr const char* kExitQuestion = "Гром и молния!\nХотите сойти с борта ?";
constexpr const char* kExitTitle = "Veved Ivadized!";
constexpr const char* kShortcutFileName = "TEMP.URL";

}  // namespace

void GameWindow::Image20_MouseDown() {
    Image20.visible = false;
    Image19.visible = true;
}

void GameWindow::Image20_MouseUp() {
    Image20.visible = true;
    Image19.visible = false;
    // The game does not pause: the timers keep firing while the question waits.
    msgAnswer = static_cast<Integer>(
        services_.messageBox.show(kExitQuestion, kStyleQuestionYesNo, kExitTitle));
    if (msgAnswer == kAnswerNo) {
        return;
    }
    services_.windowHost.destroyGameWindow();
}

void GameWindow::Image18_MouseDown() {
    Image18.visible = false;
    Image17.visible = true;
}

void GameWindow::Image18_MouseUp() {
    Image18.visible = true;
    Image17.visible = false;
    services_.aboutWindow.show();
}

void GameWindow::Image25_Click() {
    const ProgramIdentity& identity = services_.identity;
    writeInternetShortcut(identity.folder / kShortcutFileName, identity.homepage);
    // The browser gets the program's own address: what lies in the folder may be anyone's.
    services_.browser.open(identity.homepage);
}

void GameWindow::Form_QueryUnload(Integer& cancel, UnloadMode /*unloadMode*/) {
    cancel = 0;  // granted: the close goes on and destroys the window
    services_.program.endProgram();
}

void GameWindow::Form_Unload(Integer& cancel) {
    cancel = 0;
    services_.program.endProgram();
}

}  // namespace kutyapik
