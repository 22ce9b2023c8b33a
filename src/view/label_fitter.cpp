/*
 * Keeps the labels of the drawing order, each with the state its last fit left, and measures a
 * label again only when that state no longer matches. When the order has changed, the list is
 * rebuilt first, carrying over the fits of labels that stay.
 */
#include "label_fitter.h"

#include <algorithm>

#include "scene_painter.h"

namespace kutyapik {

bool LabelFitter::Fit::holdsFor(const Label& label) const {
    return caption == label.caption && font == label.font && autoSize == label.autoSize &&
           wordWrap == label.wordWrap && width == label.width && height == label.height;
}

void LabelFitter::followOrder(const std::vector<SceneObject*>& objects) {
    std::vector<std::pair<Label*, std::optional<Fit>>> labels;
    for (SceneObject* object : objects) {
        if (object->kind != SceneObject::Kind::Label) {
            continue;
        }
        auto* label = static_cast<Label*>(object);
        const auto before =
            std::find_if(labels_.begin(), labels_.end(),
                         [label](const auto& entry) { return entry.first == label; });
        // A label new to the order gets an empty fit, so the loop in fitGrowingLabels measures it.
        labels.emplace_back(
            label, before != labels_.end() ? std::move(before->second) : std::optional<Fit>());
    }
    objects_ = objects;
    labels_ = std::move(labels);
}

void LabelFitter::fitGrowingLabels(const DrawingOrder& order) {
    if (seen_.renew(order) && order.backToFront() != objects_) {
        followOrder(order.backToFront());
    }
    for (auto& [label, fit] : labels_) {
        if (fit && fit->holdsFor(*label)) {
            continue;
        }
        fitLabelToCaption(*label);
        // Recorded after fitting, which may change width and height: the sizes from before would
        // fail holdsFor on the next call.
        fit = Fit{label->caption,  label->font,  label->autoSize,
                  label->wordWrap, label->width, label->height};
    }
}

}  // namespace kutyapik
