#include "field_widget.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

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
    const QRegion changed = changes_.takeChanges(scene_.Picture1.order);
    if (!changed.isEmpty()) {
        update(changed.translated(border, border));
    }
}

void FieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int border = scene_.Picture1.borderPx;
    const QRect outer = rect();

    // The sunken border, as a classic 3-D field has it: shadow above and left, light below and
    // right.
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

    const QRect client = outer.adjusted(border, border, -border, -border);
    painter.setClipRect(client & event->rect());
    painter.translate(border, border);
    const qreal ratio = devicePixelRatioF();
    const Picture& seascape = scene_.Picture1.picture;
    painter.drawPixmap(QRect(0, 0, seascape.widthPx, seascape.heightPx),
                       pictures_.pixmap(seascape, ratio));
    const QRect dirty = event->rect().translated(-border, -border);
    for (const SceneObject* object : scene_.Picture1.order.backToFront()) {
        if (object->visible && pixelRect(*object).adjusted(0, 0, 1, 1).intersects(dirty)) {
            paintObject(painter, *object, pictures_, ratio);
        }
    }
}

bool FieldWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const SceneObject* object = objectAt(scene_.Picture1.order, toClient(help->pos()));
        if (object != nullptr && !object->toolTipText.empty()) {
            QToolTip::showText(
                help->globalPos(), QString::fromStdString(object->toolTipText), this,
                pixelRect(*object).translated(scene_.Picture1.borderPx, scene_.Picture1.borderPx));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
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
