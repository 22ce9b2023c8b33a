#pragma once

// The objects a window is made of, as plain data the game's handlers read and write. Positions
// and sizes are twips (1/1440 inch, 15 to a pixel at 96 dpi) relative to the container: the
// window's client area or the field's. Nothing here draws; the view reads these after every
// handler and repaints what changed.

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace kutyapik {

inline constexpr float kTwipsPerPixel = 15.0f;

enum class MousePointer { Default, Arrow, Cross, Lifebuoy, Envelope };

// Colour as (red, green, blue).
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Charset { Cyrillic, Symbol };

struct Font {
    std::string family;  // as the window was designed: "Times New Roman", "MS Sans Serif", "Symbol"
    float pointSize = 8.25f;
    bool bold = false;
    bool italic = false;
    Charset charset = Charset::Cyrillic;
    friend bool operator==(const Font&, const Font&) = default;
};

// What every drawn object of a window has: a place, a flag that shows it, a tooltip and a pointer.
struct SceneObject {
    enum class Kind { Sprite, Label, Line };

    SceneObject(Kind objectKind, std::string objectName)
        : kind(objectKind), name(std::move(objectName)) {}
    virtual ~SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const Kind kind;
    const std::string name;  // "Image4(3)", "Label10"
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
    std::string toolTipText;
    MousePointer pointer = MousePointer::Default;
    // Bumped whenever the object really moves in its container's drawing order, so the view
    // repaints where it overlaps the objects it passed.
    unsigned orderMoves = 0;
};

// A picture shown unscaled at its top-left corner; its size is its picture's.
struct Sprite : SceneObject {
    explicit Sprite(std::string objectName) : SceneObject(Kind::Sprite, std::move(objectName)) {}

    Picture picture;

    // Gives the sprite a picture; like every unstretched picture sprite it takes the picture's
    // size.
    void setPicture(const Picture& newPicture) {
        picture = newPicture;
        width = static_cast<float>(newPicture.widthPx) * kTwipsPerPixel;
        height = static_cast<float>(newPicture.heightPx) * kTwipsPerPixel;
    }
};

struct Label : SceneObject {
    explicit Label(std::string objectName) : SceneObject(Kind::Label, std::move(objectName)) {}

    std::string caption;  // UTF-8; lines separated by "\r\n"
    Font font;
    Rgb foreColor;
    bool transparent = true;
    // A growing label takes the size of its caption whenever the view lays it out.
    bool autoSize = false;
    // With autoSize, keeps the width and wraps the caption, growing in height only.
    bool wordWrap = false;
};

// A one-pixel line from (left, top) to (left + width, top + height).
struct Line : SceneObject {
    explicit Line(std::string objectName) : SceneObject(Kind::Line, std::move(objectName)) {}
};

// A push button: a child window of its own, drawn over the window's sprites and labels.
struct Button {
    explicit Button(std::string buttonName) : name(std::move(buttonName)) {}
    const std::string name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string caption;
    Rgb faceColor;
    Font font;
    std::string toolTipText;
    MousePointer pointer = MousePointer::Default;
};

// The drawing order of one container's objects, back to front.
class DrawingOrder {
public:
    void append(SceneObject& object) {
        objects_.push_back(&object);
        ++changes_;
    }

    // The z-order request of the forms runtime: 0 brings to the front, 1 sends to the back; any
    // other position leaves the object where it is.
    void zOrder(SceneObject& object, int position);
    void bringToFront(SceneObject& object) { zOrder(object, 0); }
    void sendToBack(SceneObject& object) { zOrder(object, 1); }

    const std::vector<SceneObject*>& backToFront() const { return objects_; }
    // Counts every change of the order, so a reader that checks it after every tick can tell
    // that nothing moved without comparing the whole order.
    unsigned changes() const { return changes_; }
    // Position from the back (0 is drawn first); -1 when the object is not in this container.
    int depthOf(const SceneObject& object) const;

private:
    std::vector<SceneObject*> objects_;
    unsigned changes_ = 0;
};

// Which drawing order a reader saw last, at which of its changes.
class OrderStamp {
public:
    // True when `order` may differ from what the reader saw last (another order, or the same one
    // changed since); remembers it as seen.
    bool renew(const DrawingOrder& order) {
        const bool renewed = &order != order_ || order.changes() != changes_;
        order_ = &order;
        changes_ = order.changes();
        return renewed;
    }

private:
    const DrawingOrder* order_ = nullptr;
    unsigned changes_ = 0;
};

}  // namespace kutyapik
