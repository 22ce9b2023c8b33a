#pragma once

// The colours and fonts the windows were designed with, and the steps that set up their objects
// as designed. Positions and sizes are in twips inside the object's container.

#include <string>

#include "scene_objects.h"

namespace kutyapik {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kMaroon{128, 0, 0};

// Bold fonts, the only weight the windows use.
Font sansBold(float pointSize);
Font serifBold(float pointSize, bool italic = false);

void place(SceneObject& object, float left, float top, float width, float height);

// A transparent label of `caption`; a growing one (`autoSize`) takes its caption's size when shown.
void makeLabel(Label& label, float left, float top, float width, float height, std::string caption,
               const Font& font, Rgb color, bool autoSize = true,
               MousePointer pointer = MousePointer::Default, std::string toolTip = {});

}  // namespace kutyapik
