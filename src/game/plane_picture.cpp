// The plane shows the picture in "samoletLL.gif", looked at five times a second so that a changed
// file is picked up while the game runs.

#include "game_window.h"

namespace kutyapik {

// The loader re-reads the file only when it changed. A file that is missing or not a picture keeps
// the plane's current picture, and is tried again on the next tick.
void GameWindow::Timer13_Timer() {
    if (const auto picture = services_.pictureFiles.load("samoletLL.gif")) {
        Image2.setPicture(*picture);  // the plane takes the picture's size, and so does its flight
    }
}

}  // namespace kutyapik
