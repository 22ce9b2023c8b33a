#pragma once

// Finds where a container's objects look different since the last repaint, so only those pixels
// are drawn again.

#include <QRect>
#include <QRegion>
#include <string>
#include <unordered_map>

#include "scene_objects.h"

namespace kutyapik {

class ChangeTracker {
public:
    // The pixels (container coordinates) where `order` differs from what the last call saw; on the
    // first call, everything visible. Growing labels are fitted to their captions first.
    QRegion takeChanges(const DrawingOrder& order);

private:
    struct Look {
        bool visible = false;
        QRect rect;
        Picture picture;
        std::string caption;
        Font font;
        Rgb color;
        unsigned orderMoves = 0;
        // Whether `object` still looks like this. Compares in place, without copying captions
        // or pictures: it runs for every object after every tick.
        bool holdsFor(const SceneObject& object) const;
    };
    // What a growing label's size follows, as the last fit left it.
    struct Fit {
        std::string caption;
        Font font;
        bool autoSize = false;
        bool wordWrap = false;
        float width = 0;
        float height = 0;
        bool holdsFor(const Label& label) const;
    };
    static Look lookOf(const SceneObject& object);
    // Fits a growing label to its caption unless nothing the fit depends on changed since the
    // last one: measuring text is the costliest part of a repaint check, which runs after every
    // tick, also while the game waits for a mode.
    void fitLabel(Label& label);

    std::unordered_map<const SceneObject*, Look> seen_;
    std::unordered_map<const Label*, Fit> fitted_;
};

}  // namespace kutyapik
