#pragma once

// Draws scene objects with QPainter: twips in the model, pixels here. Also lays out the labels
// that grow with their caption, and finds the topmost object under a point. A caption is drawn
// and measured as the player reads it, in the language the application speaks (shownText), so a
// growing label takes the size of its words in that language.

#include <QFont>
#include <QRect>

#include "picture_catalog.h"
#include "scene_objects.h"

namespace kutyapik {

// Whole pixels of a twips position or size (15 twips a pixel at 96 dpi).
int toPixels(float twips);

// The font a designed font stands for on this desktop; sizes in pixels so the layout holds at
// any screen dpi.
QFont qtFont(const Font& font);

// Where an object (or a button, or the field: anything placed in twips) is drawn, in pixels of
// its container.
template <typename Placed>
QRect pixelRect(const Placed& placed) {
    return QRect(toPixels(placed.left), toPixels(placed.top), toPixels(placed.width),
                 toPixels(placed.height));
}

// Gives a growing label the size of its caption (a wrapping one grows in height only).
void fitLabelToCaption(Label& label);

// Draws a label's caption where its box puts it, in its font and colour, without clipping it to
// the box (paintObject clips it).
void drawCaption(QPainter& painter, const Label& label);

// Draws a picture's pixmap at `target` (the picture's designed place and size, in the painter's
// coordinates). Under a scaling painter a pixmap made for the scaled size is put on whole screen
// pixels unscaled, so its edges stay as sharp as they were rendered; any other pixmap is scaled.
// `smooth`: a pixmap not made for the target's size is scaled smoothly; a stand-in that shows
// for a moment while the right one renders is scaled fast instead.
void drawPicture(QPainter& painter, const QRect& target, const QPixmap& pixmap, bool smooth = true);

// Lays `strip` (PictureCatalog::strip) side by side across `target`, on whole screen pixels like
// a picture made for its size.
void drawStrip(QPainter& painter, const QRect& target, const QPixmap& strip);

// Draws `picture` at `target`, as a strip where the catalogue keeps it as one.
void drawAnyPicture(QPainter& painter, const QRect& target, const Picture& picture,
                    PictureCatalog& pictures, qreal devicePixelRatio);

// Draws `object` unless hidden; `painter` is in the container's pixel coordinates, and
// `devicePixelRatio` is how many pixels of the screen each of them covers.
void paintObject(QPainter& painter, const SceneObject& object, PictureCatalog& pictures,
                 qreal devicePixelRatio);

// Paints `background` at the container's top-left, then, back to front, every visible object of
// `order` that reaches into `dirty` (pixels of the container).
void paintScene(QPainter& painter, const Picture& background, const DrawingOrder& order,
                const QRect& dirty, PictureCatalog& pictures, qreal devicePixelRatio);

// The topmost visible object of `order` that contains `point` (pixels), or null.
SceneObject* objectAt(const DrawingOrder& order, QPoint point);

}  // namespace kutyapik
