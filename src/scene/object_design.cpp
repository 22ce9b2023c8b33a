/*
 * Fills in fonts, positions and label properties for objects that already exist; makeLabel goes
 * through place for the geometry and then sets the text and look.
 */
#include "object_design.h"

namespace kutyapik {

Font sansBold(float pointSize) {
    return Font{"MS Sans Serif", pointSize, true, false};
}

Font serifBold(float pointSize, bool italic) {
    return Font{"Times New Roman", pointSize, true, italic};
}

void place(SceneObject& object, float left, float top, float width, float height) {
    object.left = left;
    object.top = top;
    object.width = width;
    object.height = height;
}

// Overwrites each property it takes, so a second call replaces the first; visibility and stacking
// stay as they were.
void makeLabel(Label& label, float left, float top, float width, float height, std::string caption,
               const Font& font, Rgb color, bool autoSize, MousePointer pointer,
               std::string toolTip) {
    place(label, left, top, width, height);
    label.caption = std::move(caption);
    label.font = font;
    label.foreColor = color;
    label.transparent = true;
    label.autoSize = autoSize;
    label.pointer = pointer;
    label.toolTipText = std::move(toolTip);
}

}  // namespace kutyapik
