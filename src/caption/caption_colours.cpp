/*
 * Packs colours into the ramp's integer layout and back, and picks the title bar's two colours
 * from a palette.
 */
#include "caption_colours.h"

namespace kutyapik::caption {

// Alpha is dropped: red 232, green 17, blue 35 become 0x002311E8.
ColourRef toColourRef(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<ColourRef>(rgb.red()) | static_cast<ColourRef>(rgb.green()) << 8 |
           static_cast<ColourRef>(rgb.blue()) << 16;
}

QColor fromColourRef(ColourRef colour) {
    // Shifts bind tighter than &, so each byte is moved down before it is masked.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

CaptionColours captionColours(const QPalette& palette) {
    const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
    if (inactive != active) {
        return {active, inactive};
    }
    return {active, palette.color(QPalette::Disabled, QPalette::Highlight)};
}

}  // namespace kutyapik::caption
