#pragma once

// Gives growing labels the size of their captions before their container is checked for changes
// and painted: a handler that changes a caption leaves the label's size to the view, as the forms
// runtime did.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene_objects.h"

namespace kutyapik {

class LabelFitter {
public:
    // Fits every growing label of `order` to its caption (fitLabelToCaption). A label whose
    // caption, font and size are as the last fit left them is not measured again: measuring text
    // is the costliest part of the repaint check, which runs after every tick, also while the
    // game waits for a mode.
    void fitGrowingLabels(const DrawingOrder& order);

private:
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
    // Lists the labels of `objects`, each with its own last fit.
    void followOrder(const std::vector<SceneObject*>& objects);

    // The order as the last call saw it, and its labels with their fits, so that a check that
    // changes nothing reads the labels and no other object (see ChangeTracker).
    std::vector<SceneObject*> objects_;
    std::vector<std::pair<Label*, std::optional<Fit>>> labels_;
    // The whole order is compared only when it may have changed.
    OrderStamp seen_;
};

}  // namespace kutyapik
