#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need one application object for the whole run.
int main(int argc, char** argv) {
    // No display is needed: CTest also runs this binary to list its tests, outside any test's
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
