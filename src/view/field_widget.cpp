#include "field_widget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "field_overlays.h"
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
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(kSoundHintMs);
    connect(&hintTimer_, &QTimer::timeout, this, [this] { update(); });
}

QSize FieldWidget::designedSize() const {
    return QSize(toPixels(scene_.Picture1.width), toPixels(scene_.Picture1.height));
}

void FieldWidget::setScale(qreal factor) {
    if (factor == scale_.factor) {
        return;
    }
    scale_.factor = factor;
    update();
}

void FieldWidget::setPaused(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        update();
    }
}

void FieldWidget::showSoundHint(bool soundOn) {
    hintSoundOn_ = soundOn;
    hintTimer_.start();
    update();
}

QPoint FieldWidget::toClient(QPoint widgetPoint) const {
    const int border = scene_.Picture1.borderPx;
    return scale_.toScene(widgetPoint) - QPoint(border, border);
}

void FieldWidget::sync() {
    const int border = scene_.Picture1.borderPx;
    labels_.fitGrowingLabels(scene_.Picture1.order);
    const QRegion changed = changes_.takeChanges(scene_.Picture1.order);
    if (changed.isEmpty()) {
        return;
    }
    if (scale_.isIdentity()) {
        update(changed.translated(border, border));
        return;
    }
    QRegion shown;
    for (const QRect& rect : changed) {
        shown += scale_.toWidget(rect.translated(border, border));
    }
    update(shown);
}

// The sunken border, as a classic 3-D field has it: shadow above and left, light below and right.
void FieldWidget::paintBorder(QPainter& painter) const {
    const QRect outer(QPoint(0, 0), designedSize());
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
    // One rectangle at a time: under a clip of several rectangles (the character's and the
    // plane's, far apart) Qt fills span by span over their whole bounding box, and hands fills
    // that tall to worker threads, waking them and waiting for them in the middle of a tick.
    for (const QRect& rect : event->region()) {
        painter.save();
        paintArea(painter, rect);
        painter.restore();
    }
}

void FieldWidget::paintArea(QPainter& painter, const QRect& area) {
    const int border = scene_.Picture1.borderPx;
    painter.setClipRect(area);
    QRect dirty = area;
    if (!scale_.isIdentity()) {
        painter.setWorldTransform(scale_.transform());
        dirty = scale_.transform().inverted().mapRect(QRectF(dirty)).toAlignedRect();
    }
    const QRect outer(QPoint(0, 0), designedSize());
    const QRect client = outer.adjusted(border, border, -border, -border);
    // Most repaints lie inside the field, and a line clipped away still costs its whole length.
    if (!client.contains(dirty)) {
        paintBorder(painter);
    }
    painter.setClipRect(client & dirty, Qt::IntersectClip);
    painter.translate(border, border);
    paintScene(painter, scene_.Picture1.picture, scene_.Picture1.order,
               dirty.translated(-border, -border), pictures_, devicePixelRatioF() * scale_.factor);

    const QRect inside(QPoint(0, 0), client.size());
    if (paused_) {
        //: The banner over the dimmed field while the game is paused (P).
        paintPauseBanner(painter, inside, QCoreApplication::translate("Kutyapik", "Пауза"));
    }
    if (hintTimer_.isActive()) {
        //: The hint for two seconds after M turned the sound on.
        const QString soundOn = QCoreApplication::translate("Kutyapik", "Звук включён");
        //: The hint for two seconds after M turned the sound off.
        const QString soundOff = QCoreApplication::translate("Kutyapik", "Звук выключен");
        paintSoundHint(painter, inside, hintSoundOn_, hintSoundOn_ ? soundOn : soundOff);
    }
}

bool FieldWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int border = scene_.Picture1.borderPx;
        answerToolTip(*this, static_cast<QHelpEvent&>(*event), scene_.Picture1.order,
                      QPoint(border, border), scale_);
        return true;
    }
    return QWidget::event(event);
}

void FieldWidget::mouseMoveEvent(QMouseEvent* event) {
    const SceneObject* object = objectAt(scene_.Picture1.order, toClient(event->pos()));
    setCursor(pointers_.cursorFor(object ? object->pointer : MousePointer::Default));
    QWidget::mouseMoveEvent(event);
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed) {
        pressed();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace kutyapik
