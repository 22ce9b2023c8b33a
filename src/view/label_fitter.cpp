#include "label_fitter.h"

#include "scene_painter.h"

namespace kutyapik {

bool LabelFitter::Fit::holdsFor(const Label& label) const {
    return caption == label.caption && font == label.font && autoSize == label.autoSize &&
           wordWrap == label.wordWrap && width == label.width && height == label.height;
}

void LabelFitter::fitLabel(Label& label) {
    const auto found = fitted_.find(&label);
    if (found != fitted_.end() && found->second.holdsFor(label)) {
        return;
    }
    fitLabelToCaption(label);
    fitted_.insert_or_assign(&label, Fit{label.caption, label.font, label.autoSize, label.wordWrap,
                                         label.width, label.height});
}

void LabelFitter::fitGrowingLabels(const DrawingOrder& order) {
    for (SceneObject* object : order.backToFront()) {
        if (object->kind == SceneObject::Kind::Label) {
            fitLabel(static_cast<Label&>(*object));
        }
    }
}

}  // namespace kutyapik
