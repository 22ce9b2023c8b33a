#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>

#include "gradient_title_bar.h"
#include "mod_gradient.h"

namespace kutyapik::caption {
namespace {

QImage rendered(QWidget& widget) {
    return widget.grab().toImage();
}

class GradientTitleBarTest : public ::testing::Test {
protected:
    GradientTitleBarTest() {
        game.resize(957, 617);
        about.resize(326, 231);
    }

    QWidget game;
    QWidget about;
    ModGradient gradient;
    GradientTitleBar titleBar{gradient};
};

// The game window's load step asks first, the about window's second: the about window keeps its
// standard title bar.
TEST_F(GradientTitleBarTest, theGameWindowKeepsTheGradientWhenTheAboutWindowAsks) {
    titleBar.setWindow(AppWindow::Game, &game);
    titleBar.setWindow(AppWindow::About, &about);
    const QImage aboutBefore = rendered(about);

    titleBar.installGradient(AppWindow::Game);
    titleBar.installGradient(AppWindow::About);

    EXPECT_EQ(gradient.paintedWindow(), &game);
    EXPECT_EQ(rendered(about), aboutBefore);
}

// A request for a window that has no widget must not use up the one installation.
TEST_F(GradientTitleBarTest, aWindowWithoutAWidgetGetsNothing) {
    titleBar.installGradient(AppWindow::About);
    EXPECT_FALSE(gradient.isInstalled());

    titleBar.setWindow(AppWindow::Game, &game);
    titleBar.installGradient(AppWindow::Game);
    EXPECT_EQ(gradient.paintedWindow(), &game);
}

TEST_F(GradientTitleBarTest, aDestroyedAboutWindowIsForgotten) {
    auto closed = std::make_unique<QWidget>();
    titleBar.setWindow(AppWindow::About, closed.get());
    closed.reset();

    titleBar.installGradient(AppWindow::About);
    EXPECT_FALSE(gradient.isInstalled());
}

}  // namespace
}  // namespace kutyapik::caption
