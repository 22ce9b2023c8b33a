#include <gtest/gtest.h>

#include <QApplication>

#include "offscreen_platform.h"

// Widget tests need one application object for the whole run.
int main(int argc, char** argv) {
    kutyapik::testing::preferOffscreenPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
