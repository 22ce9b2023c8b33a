#pragma once

#include <QPushButton>

#include "scene_objects.h"

namespace kutyapik {

// A push button that shows its focus as the window's focused control also while its window looks
// active before the window system has made it so: a window that paints itself that way says so in
// a `looksActive` property, which the button reads; in any other window the button is as Qt's.
class FlatButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A classic raised button face in the button's own colour (or `face`), which sinks while
// pressed; its font is the button's design font. `scale` enlarges the font and the edges for a
// scaled scene.
void styleFlatButton(QPushButton& widget, const Button& button, qreal scale = 1);
void styleFlatButton(QPushButton& widget, const Button& button, qreal scale, Rgb face);

}  // namespace kutyapik
