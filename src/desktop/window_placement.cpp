/*
 * Centres a window by placing its top-left corner half the window's size before the area's centre.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace kutyapik {

void centreOnScreen(QWidget& window) {
    const QScreen* where = window.screen();
    if (where == nullptr) {
        return;
    }
    window.move(where->availableGeometry().center() - window.rect().center());
}

}  // namespace kutyapik
