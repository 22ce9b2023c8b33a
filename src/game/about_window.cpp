#include "about_window.h"

#include <exception>

namespace kutyapik {

void AboutWindow::Form_Load() {
    try {
        services_.titleBar.installGradient(AppWindow::About);
    } catch (const std::exception&) {
        // The window opens with whatever title bar it has.
    }
}

void AboutWindow::Command1_Click() {
    services_.host.hideAboutWindow();
    services_.host.forgetAboutWindow();
}

void AboutWindow::Form_QueryUnload(Integer& cancel, UnloadMode /*unloadMode*/) {
    cancel = 0;
    services_.host.destroyAboutWindow();
}

void AboutWindow::Form_Unload(Integer& cancel) {
    cancel = 0;
    services_.host.destroyAboutWindow();
}

}  // namespace kutyapik
