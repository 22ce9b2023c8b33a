#pragma once

// The game's title-bar service on top of ModGradient: maps the game's windows to the widgets that
// show them. The game window asks first when it loads and gets the gradient; the about window
// asks when it loads and, coming second, keeps its standard title bar.

#include <QPointer>
#include <QWidget>

#include "mod_gradient.h"
#include "services.h"

namespace kutyapik::caption {

class GradientTitleBar final : public TitleBarService {
public:
    explicit GradientTitleBar(ModGradient& gradient);

    // The widget that shows `window`; a destroyed widget is forgotten. The about window is made
    // anew each time it is opened: set it again before its load step runs.
    void setWindow(AppWindow window, QWidget* widget);

    // Hands the window's widget to the gradient painter, which serves only the first one; a
    // window with no widget set gets nothing.
    void installGradient(AppWindow window) override;

private:
    ModGradient& gradient_;
    QPointer<QWidget> game_;
    QPointer<QWidget> about_;
};

}  // namespace kutyapik::caption
