/*
 * Remembers how each object looked when last checked and collects the rectangles where that no
 * longer holds. takeChanges() first lines the looks up with the drawing order, then compares them
 * one by one and replaces those that differ. The two vectors run in parallel: an index must mean
 * the same object in both.
 */
#include "change_tracker.h"

#include <algorithm>

#include "scene_painter.h"

namespace kutyapik {

namespace {

// Where an object's pixels may lie: lines are drawn one pixel wide past their end.
QRect lookedRect(const SceneObject& object) {
    return pixelRect(object).adjusted(0, 0, 1, 1);
}

}  // namespace

ChangeTracker::Look ChangeTracker::lookOf(const SceneObject& object) {
    Look look;
    look.visible = object.visible;
    look.left = object.left;
    look.top = object.top;
    look.width = object.width;
    look.height = object.height;
    look.rect = lookedRect(object);
    look.orderMoves = object.orderMoves;
    if (object.kind == SceneObject::Kind::Sprite) {
        look.picture = static_cast<const Sprite&>(object).picture;
    } else if (object.kind == SceneObject::Kind::Label) {
        const auto& label = static_cast<const Label&>(object);
        look.caption = label.caption;
        look.font = label.font;
        look.color = label.foreColor;
    }
    return look;
}

bool ChangeTracker::Look::holdsFor(const SceneObject& object) {
    if (visible != object.visible) {
        return false;
    }
    if (!visible) {
        // Nothing of it shows, wherever it is and whatever it holds: once it shows again, all of
        // it is painted anew. Most of the characters and half the ghosts are hidden at any time.
        return true;
    }
    // A different count has the object painted again even where it stands still with the same
    // content.
    if (orderMoves != object.orderMoves) {
        return false;
    }
    const bool samePlace = left == object.left && top == object.top && width == object.width &&
                           height == object.height;
    if (!samePlace) {
        if (rect != lookedRect(object)) {
            return false;
        }
        // Only the twips follow; `rect` stays as last reported. Tiny moves therefore cannot add up
        // unnoticed: the one that reaches another pixel fails the test above.
        left = object.left;
        top = object.top;
        width = object.width;
        height = object.height;
    }
    if (object.kind == SceneObject::Kind::Sprite) {
        return picture == static_cast<const Sprite&>(object).picture;
    }
    if (object.kind == SceneObject::Kind::Label) {
        const auto& label = static_cast<const Label&>(object);
        return caption == label.caption && font == label.font && color == label.foreColor;
    }
    return true;
}

void ChangeTracker::followOrder(const std::vector<SceneObject*>& objects) {
    std::vector<std::optional<Look>> looks(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Objects are matched by address, one search each, which is affordable because this runs
        // only when the order really differs.
        const auto before = std::find(objects_.begin(), objects_.end(), objects[i]);
        if (before != objects_.end()) {
            looks[i] = std::move(looks_[static_cast<std::size_t>(before - objects_.begin())]);
        }
    }
    // Replaced only now, as the search above still needs the old order.
    objects_ = objects;
    looks_ = std::move(looks);
}

QRegion ChangeTracker::takeChanges(const DrawingOrder& order) {
    // An order that was touched but came out the same keeps its looks as they are.
    if (seen_.renew(order) && order.backToFront() != objects_) {
        followOrder(order.backToFront());
    }
    QRegion changed;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const SceneObject& object = *objects_[i];
        std::optional<Look>& seen = looks_[i];
        if (seen && seen->holdsFor(object)) {
            continue;
        }
        Look now = lookOf(object);
        // The old place is repainted to uncover what lay behind, the new one to show the object.
        // One just hidden adds only its old place, one just shown only its new.
        if (seen && seen->visible) {
            changed += seen->rect;
        }
        if (now.visible) {
            changed += now.rect;
        }
        seen = std::move(now);
    }
    return changed;
}

}  // namespace kutyapik
