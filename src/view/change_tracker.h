#pragma once

// Finds where a container's objects look different since the last repaint, so only those pixels
// are drawn again.

#include <QRect>
#include <QRegion>
#include <optional>
#include <string>
#include <vector>

#include "scene_objects.h"

namespace kutyapik {

class ChangeTracker {
public:
    // The pixels (container coordinates) where `order` differs from what the last call saw; on the
    // first call, everything visible. Fit growing labels first (LabelFitter), so that a new size
    // counts.
    QRegion takeChanges(const DrawingOrder& order);

private:
    struct Look {
        bool visible = false;
        // The place in twips that `rect` was last confirmed for: most objects stand still, and
        // comparing four numbers is far cheaper than rounding them to pixels again.
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        QRect rect;
        Picture picture;
        std::string caption;
        Font font;
        Rgb color;
        unsigned orderMoves = 0;
        // Whether `object` still looks like this. Compares in place, without copying captions
        // or pictures: it runs for every object after every tick. A move too small to reach
        // another pixel is taken in as the new place in twips. A hidden object that stays hidden
        // holds, whatever else changed.
        bool holdsFor(const SceneObject& object);
    };
    static Look lookOf(const SceneObject& object);
    // Lines the looks up with `objects` after the order changed: each object keeps its own, and
    // an object not seen before has none.
    void followOrder(const std::vector<SceneObject*>& objects);

    // The order as the last call saw it, and each object's look at the same position. The check
    // runs after every tick and the game sleeps in between, so it finds little in the processor's
    // caches: looks side by side in drawing order are read in one sweep, where a hash map would
    // cost a miss or two per object.
    std::vector<SceneObject*> objects_;
    std::vector<std::optional<Look>> looks_;
    // The whole order is compared only when it may have changed.
    OrderStamp seen_;
};

}  // namespace kutyapik
