/*
 * Maps the pointer back to a container pixel, looks up the object there and shows or hides its
 * tip.
 */
#include "object_tool_tips.h"

#include <QHelpEvent>
#include <QToolTip>

#include "scene_painter.h"
#include "shown_text.h"

namespace kutyapik {

void answerToolTip(QWidget& widget, QHelpEvent& request, const DrawingOrder& order, QPoint origin,
                   const ViewScale& scale) {
    const SceneObject* object = objectAt(order, scale.toScene(request.pos()) - origin);
    if (object != nullptr && !object->toolTipText.empty()) {
        // The rectangle is in the widget's coordinates: origin first, then scale, the reverse of
        // the lookup above.
        QToolTip::showText(request.globalPos(), shownText(object->toolTipText), &widget,
                           scale.toWidget(pixelRect(*object).translated(origin)));
    } else {
        QToolTip::hideText();
        request.ignore();
    }
}

}  // namespace kutyapik
