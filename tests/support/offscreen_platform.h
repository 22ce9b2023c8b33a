#pragma once

// Test programs that make a QApplication run without a display or a sound card unless the
// environment chose otherwise: CTest also runs them to list their tests, outside any test's
// environment.

#include <QtGlobal>

namespace kutyapik::testing {

// Call before the QApplication is made.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
}

}  // namespace kutyapik::testing
