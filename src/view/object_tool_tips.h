#pragma once

// The tooltips of painted scene objects, which are not widgets of their own.

#include <QPoint>

#include "view_scale.h"

class QHelpEvent;
class QWidget;

namespace kutyapik {

class DrawingOrder;

// Answers a tooltip request over `widget`, which shows `order` with the order's top-left at
// `origin` (unscaled pixels), everything scaled as `scale` says: the tip of the topmost object
// under the pointer, kept while the pointer stays on that object; otherwise no tip, and the
// request is ignored.
void answerToolTip(QWidget& widget, QHelpEvent& request, const DrawingOrder& order,
                   QPoint origin = {}, const ViewScale& scale = {});

}  // namespace kutyapik
