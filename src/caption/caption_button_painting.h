#pragma once

// The caption buttons of a FramedWindow, drawn in a plain, platform-like look: a small raised
// button with a glyph; the close button turns red under the mouse.

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace kutyapik::caption {

enum class CaptionButton { None, Minimize, Maximize, Close };

struct ButtonLook {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;  // pressed and the mouse still over it: drawn sunken
};

// The red of a close button under the mouse.
inline constexpr QColor kCloseHoverColour{232, 17, 35};

void paintCaptionButton(QPainter& painter, const QRect& rect, CaptionButton button, ButtonLook look,
                        const QPalette& palette);

}  // namespace kutyapik::caption
