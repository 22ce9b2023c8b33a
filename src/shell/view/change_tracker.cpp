/*
 * Compares each object's current look with the one remembered from the previous call and gathers
 * the pixels that differ. takeChanges fits labels first, takes a snapshot through lookOf, and then
 * updates the memory, so a second call with nothing changed returns an empty region.
 */
#include "shell/view/change_tracker.h"

#include "shell/view/scene_painter.h"

namespace kutyapik {

ChangeTracker::Look ChangeTracker::lookOf(const SceneObject& object) {
    Look look;
    look.visible = object.visible;
    look.rect = pixelRect(object).adjusted(0, 0, 1, 1);  // lines are drawn one pixel wide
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

QRegion ChangeTracker::takeChanges(const DrawingOrder& order) {
    QRegion changed;
    for (SceneObject* object : order.backToFront()) {
        if (object->kind == SceneObject::Kind::Label) {
            fitLabelToCaption(static_cast<Label&>(*object));
        }
        const Look now = lookOf(*object);
        const auto found = seen_.find(object);
        if (found == seen_.end()) {
            if (now.visible) {
                changed += now.rect;
            }
            // Hidden objects are remembered too, so showing one later counts as a change.
            seen_.emplace(object, now);
            continue;
        }
        if (found->second == now) {
            continue;
        }
        // A moved object needs both places drawn: the old one to uncover what lay behind it, the
        // new one to show it.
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
