/*
 * Keeps the order as a vector of pointers, back first, and finds an object by its address in a
 * linear search.
 */
#include "scene_objects.h"

#include <algorithm>

namespace kutyapik {

void DrawingOrder::zOrder(SceneObject& object, int position) {
    const auto found = std::find(objects_.begin(), objects_.end(), &object);
    if (found == objects_.end() || (position != 0 && position != 1)) {
        return;
    }
    // The front is the last element: of three objects, index 2 already satisfies position 0.
    // Returning early leaves both counters still, so readers see no change.
    const bool alreadyThere =
        position == 0 ? found + 1 == objects_.end() : found == objects_.begin();
    if (alreadyThere) {
        return;
    }
    ++object.orderMoves;
    ++changes_;
    objects_.erase(found);
    if (position == 0) {
        objects_.push_back(&object);
    } else {
        objects_.insert(objects_.begin(), &object);
    }
}

int DrawingOrder::depthOf(const SceneObject& object) const {
    const auto found = std::find(objects_.begin(), objects_.end(), &object);
    return found == objects_.end() ? -1 : static_cast<int>(found - objects_.begin());
}

}  // namespace kutyapik
