#pragma once

#include <QPushButton>

#include "scene_objects.h"

namespace kutyapik {

// A classic raised button face in the button's own colour, which sinks while pressed; its font
// is the button's design font. `scale` enlarges the font and the edges for a scaled scene.
void styleFlatButton(QPushButton& widget, const Button& button, qreal scale = 1);

}  // namespace kutyapik
