/*
 * Paints one caption button in layers: background, bevel, then glyph. The look's flags choose the
 * colours and the glyph's offset, and a disabled button ignores hovering and pressing. Nothing is
 * kept between calls, so the caller passes the whole state each time.
 */
#include "caption_button_painting.h"

#include <QPen>

namespace kutyapik::caption {

namespace {

// The order settles the corners: the shade lines come last and take the top right and bottom left
// pixels from the lit ones. A raised button gets a second, dark line inside the shade: on a 16 x
// 14 button the outer bottom line is row 13, the inner one row 12.
void paintBevel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken) {
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    const QColor& outerLit = sunken ? shadow : light;
    const QColor& outerShade = sunken ? light : shadow;
    painter.fillRect(QRect(l, t, w, 1), outerLit);
    painter.fillRect(QRect(l, t, 1, h), outerLit);
    painter.fillRect(QRect(l, t + h - 1, w, 1), outerShade);
    painter.fillRect(QRect(l + w - 1, t, 1, h), outerShade);
    if (!sunken) {
        painter.fillRect(QRect(l + 1, t + h - 2, w - 2, 1), dark);
        painter.fillRect(QRect(l + w - 2, t + 1, 1, h - 2), dark);
    }
}

// Glyphs are drawn on a 16 x 14 button; a pressed button's glyph moves one pixel down and right.
void paintGlyph(QPainter& painter, const QRect& rect, CaptionButton button, const QColor& colour) {
    const QPointF origin = rect.topLeft();
    switch (button) {
        case CaptionButton::Minimize:
            painter.fillRect(QRectF(origin + QPointF(4, 9), QSizeF(6, 2)), colour);
            break;
        case CaptionButton::Maximize:
            painter.fillRect(QRectF(origin + QPointF(3, 2), QSizeF(9, 2)), colour);
            painter.fillRect(QRectF(origin + QPointF(3, 2), QSizeF(1, 9)), colour);
            painter.fillRect(QRectF(origin + QPointF(11, 2), QSizeF(1, 9)), colour);
            painter.fillRect(QRectF(origin + QPointF(3, 10), QSizeF(9, 1)), colour);
            break;
        case CaptionButton::Close: {
            // Smoothing and the pen are for the diagonals alone; restoring keeps them from later
            // drawing with the same painter. Both strokes cross at (8, 7), the middle of the 16 x
            // 14 button.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(origin + QPointF(4.5, 3.5), origin + QPointF(11.5, 10.5));
            painter.drawLine(origin + QPointF(11.5, 3.5), origin + QPointF(4.5, 10.5));
            painter.restore();
            break;
        }
        case CaptionButton::None:
            break;
    }
}

}  // namespace

void paintCaptionButton(QPainter& painter, const QRect& rect, CaptionButton button, ButtonLook look,
                        const QPalette& palette) {
    const bool red = button == CaptionButton::Close && look.enabled && look.hovered;
    const bool sunken = look.enabled && look.pressed;
    painter.fillRect(rect, red ? kCloseHoverColour : palette.color(QPalette::Button));
    // The red button has no bevel, so while it is pressed only the shifted glyph shows it.
    if (!red) {
        paintBevel(painter, rect, palette, sunken);
    }
    const QRect glyphBox = sunken ? rect.translated(1, 1) : rect;
    if (look.enabled) {
        paintGlyph(painter, glyphBox, button,
                   red ? QColor(Qt::white) : palette.color(QPalette::ButtonText));
    } else {
        // Etched: a light copy one pixel down and right under a grey one.
        paintGlyph(painter, glyphBox.translated(1, 1), button, palette.color(QPalette::Light));
        // Drawn second, so the grey covers the light copy where the two overlap.
        paintGlyph(painter, glyphBox, button, palette.color(QPalette::Mid));
    }
}

}  // namespace kutyapik::caption
