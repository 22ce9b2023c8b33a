#pragma once

// Gives growing labels the size of their captions before their container is checked for changes
// and painted: a handler that changes a caption leaves the label's size to the view, as the forms
// runtime did.

#include <string>
#include <unordered_map>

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
    void fitLabel(Label& label);

    std::unordered_map<const Label*, Fit> fitted_;
};

}  // namespace kutyapik
