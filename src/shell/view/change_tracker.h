#pragma once

// Finds where a container's objects look different since the last repaint, so only those pixels
// are drawn again.

#include <QRect>
#include <QRegion>
#include <string>
#include <unordered_map>

#include "platform/scene_objects.h"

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
        friend bool operator==(const Look&, const Look&) = default;
    };
    static Look lookOf(const SceneObject& object);

    std::unordered_map<const SceneObject*, Look> seen_;
};

}  // namespace kutyapik
