/*
 * Places a top-level window on its screen and ties it to an owner window.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kutyapik {

void centreOnScreen(QWidget& window) {
    const QScreen* where = window.screen();
    if (where == nullptr) {
        return;
    }
    // rect() starts at 0,0: a 400x300 window in a 1920x1040 area at 0,0 moves to 959-199=760,
    // 519-149=370.
    window.move(where->availableGeometry().center() - window.rect().center());
}

void belongTo(QWidget& window, QWindow* owner) {
    if (owner == nullptr) {
        return;
    }
    window.winId();  // the native window the owner is set on
    if (QWindow* handle = window.windowHandle(); handle != nullptr && handle != owner) {
        handle->setTransientParent(owner);
    }
}

}  // namespace kutyapik
