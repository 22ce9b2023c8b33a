#include "change_tracker.h"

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
    if (visible != object.visible || orderMoves != object.orderMoves) {
        return false;
    }
    const bool samePlace = left == object.left && top == object.top && width == object.width &&
                           height == object.height;
    if (!samePlace) {
        if (rect != lookedRect(object)) {
            return false;
        }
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

QRegion ChangeTracker::takeChanges(const DrawingOrder& order) {
    QRegion changed;
    for (const SceneObject* object : order.backToFront()) {
        const auto found = seen_.find(object);
        if (found != seen_.end() && found->second.holdsFor(*object)) {
            continue;
        }
        const Look now = lookOf(*object);
        if (found == seen_.end()) {
            if (now.visible) {
                changed += now.rect;
            }
            seen_.emplace(object, now);
            continue;
        }
        if (found->second.visible) {
            changed += found->second.rect;
        }
        if (now.visible) {
            changed += now.rect;
        }
        found->second = now;
    }
    return changed;
}

}  // namespace kutyapik
