#include "field_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "object_tool_tips.h"
#include "scene_painter.h"

namespace kutyapik {

FieldWidget::FieldWidget(GameScene& scene, PictureCatalog& pictures, const Pointers& pointers,
                         QWidget* parent)
    : QWidget(parent), scene_(scene), pictures_(pictures), pointers_(pointers) {
    const Field& field = scene.Picture1;
    setGeometry(toPixels(field.left), toPixels(field.top), toPixels(field.width),
                toPixels(field.height));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint FieldWidget::toClient(QPoint widgetPoint) const {
    const int border = scene_.Picture1.borderPx;
    return widgetPoint - QPoint(border, border);
}

void FieldWidget::sync() {
    const int border = scene_.Picture1.borderPx;
    labels_.fitGrowingLabels(scene_.Picture1.order);
    const QRegion changed = changes_.takeChanges(scene_.Picture1.order);
    if (!changed.isEmpty()) {
        update(changed.translated(border, border));
    }
}

// The sunken border, as a classic 3-D field has it: shadow above and left, light below and right.
void FieldWidget::paintBorder(QPainter& painter) const {
    const QRect outer = rect();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.topRight() + QPoint(-1, 1));
    painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.bottomLeft() + QPoint(1, -1));
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(outer.bottomLeft() + QPoint(1, -1), outer.bottomRight() + QPoint(-1, -1));
    painter.drawLine(outer.topRight() + QPoint(-1, 1), outer.bottomRight() + QPoint(-1, -1));
}

void FieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int border = scene_.Picture1.borderPx;
    const QRect client = rect().adjusted(border, border, -border, -border);
    // Most repaints lie inside the field, and a line clipped away still costs its whole length.
    if (!client.contains(event->rect())) {
        paintBorder(painter);
    }

    painter.setClipRect(client & event->rect());
    painter.translate(border, border);
    paintScene(painter, scene_.Picture1.picture, scene_.Picture1.order,
               event->rect().translated(-border, -border), pictures_, devicePixelRatioF());
}

bool FieldWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int border = scene_.Picture1.borderPx;
        answerToolTip(*this, static_cast<QHelpEvent&>(*event), scene_.Picture1.order,
                      QPoint(border, border));
        return true;
    }
    return QWidget::event(event);
}

void FieldWidget::mouseMoveEvent(QMouseEvent* event) {
    const SceneObject* object = objectAt(scene_.Picture1.order, toClient(event->pos()));
    setCursor(pointers_.cursorFor(object ? object->pointer : MousePointer::Default));
    QWidget::mouseMoveEvent(event);
}

}  // namespace kutyapik
