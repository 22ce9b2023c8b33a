/*
 * Draws the game's field and keeps it current while repainting as little as it can. The setters
 * and sync() store new state and ask Qt for a repaint; paintArea() later draws each dirty
 * rectangle in layers: border, scene, practice, pause banner, hint. Coordinates come in three
 * kinds: widget pixels, which are scaled, the designed field with its border, and client pixels
 * counted from inside the border. The places marked for repainting and the places painted come
 * from the same functions, and the two must stay in step or remains of old cards stay on the
 * screen.
 */
#include "field_widget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "field_overlays.h"
#include "object_tool_tips.h"
#include "practice_texts.h"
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
    // With this attribute Qt does not clear the widget before paintEvent(), so border and scene
    // together have to cover each dirty pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(kSoundHintMs);
    // The hint has no flag of its own: paintArea() draws it while this timer runs, so the repaint
    // at the timeout is what takes it off the screen.
    connect(&hintTimer_, &QTimer::timeout, this, [this] { update(); });
}

QSize FieldWidget::designedSize() const {
    return QSize(toPixels(scene_.Picture1.width), toPixels(scene_.Picture1.height));
}

void FieldWidget::setScale(qreal factor) {
    // The parent passes its factor on at every layout, also when only the scene's position
    // changed; an equal factor needs no repaint.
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
    hint_ = soundOn ? Hint::SoundOn : Hint::SoundOff;
    // Starting a running timer begins its interval anew, so a second switch within two seconds
    // replaces the hint and still shows for its full time.
    hintTimer_.start();
    update();
}

void FieldWidget::showVoiceHint(bool voiceOn) {
    hint_ = voiceOn ? Hint::VoiceOn : Hint::VoiceOff;
    hintTimer_.start();
    update();
}

void FieldWidget::showOperandHint() {
    hint_ = Hint::GameChooses;
    hintTimer_.start();
    update();
}

QString FieldWidget::hintText() const {
    switch (hint_) {
        case Hint::SoundOn:
            //: The hint for two seconds after M turned the sound on.
            return QCoreApplication::translate("Kutyapik", "Звук включён");
        case Hint::SoundOff:
            //: The hint for two seconds after M turned the sound off.
            return QCoreApplication::translate("Kutyapik", "Звук выключен");
        case Hint::VoiceOn:
            //: The hint for two seconds after V turned on the voice that says the sums aloud.
            return QCoreApplication::translate("Kutyapik", "Голос включён");
        case Hint::VoiceOff:
            //: The hint for two seconds after V turned the voice off.
            return QCoreApplication::translate("Kutyapik", "Голос выключен");
        case Hint::GameChooses:
            return gameChoosesTheNumbers();
    }
    return {};
}

void FieldWidget::showPractice(const std::optional<GameWindow::Reteaching>& reteaching,
                               const std::optional<GameWindow::PracticeSummary>& summary) {
    if (reteaching != reteaching_) {
        if (reteaching_) {
            // The old place is worked out from the old sum and its ghost, so it has to be marked
            // before reteaching_ is overwritten; afterwards nothing could tell where the former
            // card lay.
            updateClient(reteachingPlace(*reteaching_));
        }
        reteaching_ = reteaching;
        if (reteaching_) {
            updateClient(reteachingPlace(*reteaching_));
        }
    }
    if (summary != summary_) {
        summary_ = summary;
        update();
    }
}

QRect FieldWidget::clientRect() const {
    const int border = scene_.Picture1.borderPx;
    // The border comes off on both sides: with a border of 2, a designed field of 300 by 200 has a
    // client area of 296 by 196.
    return QRect(QPoint(0, 0), designedSize() - QSize(2 * border, 2 * border));
}

void FieldWidget::updateClient(const QRectF& client) {
    const int border = scene_.Picture1.borderPx;
    // Rounded outwards to whole pixels, so that a fractional edge of a card or glow is repainted
    // too. The border is added before scaling because it is measured in unscaled pixels.
    const QRect rect = client.toAlignedRect().translated(border, border);
    update(scale_.isIdentity() ? rect : scale_.toWidget(rect));
}

QRectF FieldWidget::ghostPlace(int ghost) const {
    return QRectF(pixelRect(scene_.Image4(ghost)));
}

qreal FieldWidget::sumCardFoot() const {
    // Above every ghost and its glow: the card covers neither the ghost that glows nor the row
    // the character fell onto.
    qreal foot = clientRect().bottom();
    // The highest glow of all the ghosts decides, not only that of the current sum, so the foot
    // does not depend on which ghost glows. With glow tops at 210, 180 and 195 in a taller field
    // the foot is 176; with no ghosts it stays at the field's bottom.
    for (int n = 0; n < scene_.Image4.count(); ++n) {
        foot = std::min(foot, glowPlace(ghostPlace(n)).top() - 4);
    }
    return foot;
}

QRectF FieldWidget::sumCardPlaceFor(const GameWindow::Reteaching& reteaching) const {
    return sumCardPlace(clientRect(), sumCardFoot(), reteaching.fact);
}

QRectF FieldWidget::shownSumCard() const {
    return reteaching_ ? sumCardPlaceFor(*reteaching_) : QRectF();
}

QRectF FieldWidget::shownGlow() const {
    return reteaching_ ? glowPlace(ghostPlace(reteaching_->ghost())) : QRectF();
}

QRectF FieldWidget::shownSessionEnd() const {
    return summary_ ? sessionEndPlace(clientRect(), sessionEndPictureSize(), sessionEndPraise(),
                                      sessionEndCounts(*summary_))
                    : QRectF();
}

// The smiling cloud of the scene (Image16), twice its size.
QSizeF FieldWidget::sessionEndPictureSize() const {
    const Picture& cloud = scene_.Image16.picture;
    return QSizeF(cloud.widthPx * 2, cloud.heightPx * 2);
}

QRectF FieldWidget::reteachingPlace(const GameWindow::Reteaching& reteaching) const {
    // The union is one bounding rectangle, so it also takes in whatever lies between the card and
    // the glow.
    return sumCardPlaceFor(reteaching) | glowPlace(ghostPlace(reteaching.ghost()));
}

QPoint FieldWidget::toClient(QPoint widgetPoint) const {
    const int border = scene_.Picture1.borderPx;
    // The scale is undone first and the border taken off after it. At factor 2 with no offset and
    // a border of 2, the widget point (24, 14) becomes (12, 7) in the designed field and (10, 5)
    // in the client area.
    return scale_.toScene(widgetPoint) - QPoint(border, border);
}

void FieldWidget::sync() {
    const int border = scene_.Picture1.borderPx;
    // Labels are fitted before the changes are collected, so that what the fitting alters is
    // repainted in this same call.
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
    // Each rectangle is scaled by itself instead of their common bounds, which keeps small changes
    // far apart from turning into one large repaint.
    for (const QRect& rect : changed) {
        shown += scale_.toWidget(rect.translated(border, border));
    }
    update(shown);
}

// The sunken border, as a classic 3-D field has it: shadow above and left, light below and right.
void FieldWidget::paintBorder(QPainter& painter) const {
    // Two rings of one pixel each, the outer one first. In each ring the light lines come after
    // the dark ones and so own the two corners they share, bottom left and top right.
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
        // paintArea() leaves a clip, a scale and a shifted origin behind; without the restore the
        // next rectangle would be clipped and placed by those of the last one.
        painter.save();
        paintArea(painter, rect);
        painter.restore();
    }
}

void FieldWidget::paintArea(QPainter& painter, const QRect& area) {
    const int border = scene_.Picture1.borderPx;
    // Set before the transform, while the painter still counts in widget pixels as `area` does.
    painter.setClipRect(area);
    QRect dirty = area;
    if (!scale_.isIdentity()) {
        painter.setWorldTransform(scale_.transform());
        // Back to unscaled pixels, rounded outwards so that pixels covered in part are painted as
        // well. At factor 2 with no offset, a strip from x 5 that is 5 wide maps to 2.5 up to 5
        // and becomes x 2, 3 wide.
        dirty = scale_.transform().inverted().mapRect(QRectF(dirty)).toAlignedRect();
    }
    const QRect outer(QPoint(0, 0), designedSize());
    const QRect client = outer.adjusted(border, border, -border, -border);
    // Most repaints lie inside the field, and a line clipped away still costs its whole length.
    if (!client.contains(dirty)) {
        paintBorder(painter);
    }
    // Only after the border is drawn does the clip shrink to the client area, which keeps sprites
    // that reach over the edge off the border.
    painter.setClipRect(client & dirty, Qt::IntersectClip);
    painter.translate(border, border);
    // The device's pixel ratio times the scale tells how many real pixels one field pixel takes: a
    // ratio of 2 at factor 1.5 asks for pictures at 3.
    paintScene(painter, scene_.Picture1.picture, scene_.Picture1.order,
               dirty.translated(-border, -border), pictures_, devicePixelRatioF() * scale_.factor);

    const QRect inside(QPoint(0, 0), client.size());
    // Later layers cover earlier ones: the pause dims the practice cards along with the scene,
    // while a hint is drawn over the dimmed field and stays bright.
    paintPractice(painter, dirty.translated(-border, -border));
    if (paused_) {
        //: The banner over the dimmed field while the game is paused (P).
        paintPauseBanner(painter, inside, QCoreApplication::translate("Kutyapik", "Пауза"));
    }
    if (hintTimer_.isActive()) {
        if (hint_ == Hint::GameChooses) {
            paintPracticeHint(painter, inside, hintText());
        } else if (hint_ == Hint::VoiceOn || hint_ == Hint::VoiceOff) {
            paintVoiceHint(painter, inside, hint_ == Hint::VoiceOn, hintText());
        } else {
            paintSoundHint(painter, inside, hint_ == Hint::SoundOn, hintText());
        }
    }
}

void FieldWidget::paintPractice(QPainter& painter, const QRect& dirty) {
    const qreal pixelRatio = devicePixelRatioF() * scale_.factor;
    if (reteaching_) {
        const QRectF glow = glowPlace(ghostPlace(reteaching_->ghost()));
        if (glow.intersects(dirty)) {
            // Under the ghost: the glow, then the ghost and whatever lies in front of it again.
            painter.save();
            // Objects in front of the ghost may reach far beyond the glow; this clip confines
            // their second painting to the part that the glow has covered.
            painter.setClipRect(glow, Qt::IntersectClip);
            paintGlow(painter, ghostPlace(reteaching_->ghost()));
            const auto& objects = scene_.Picture1.order.backToFront();
            // If the ghost is not in the drawing order, the search gives the end and the loop
            // below paints nothing.
            const auto ghost =
                std::find(objects.begin(), objects.end(), &scene_.Image4(reteaching_->ghost()));
            for (auto it = ghost; it != objects.end(); ++it) {
                if (glow.intersects(QRectF(pixelRect(**it)))) {
                    paintObject(painter, **it, pictures_, pixelRatio);
                }
            }
            painter.restore();
        }
        if (sumCardPlaceFor(*reteaching_).intersects(dirty)) {
            paintSumCard(painter, clientRect(), sumCardFoot(), reteaching_->fact);
        }
    }
    if (summary_) {
        const QSizeF size = sessionEndPictureSize();
        // The same picture asset at the doubled size, so the catalogue is asked for a pixmap of
        // that size.
        const Picture large =
            Picture::builtIn(scene_.Image16.picture.asset, static_cast<int>(size.width()),
                             static_cast<int>(size.height()));
        const QString praise = sessionEndPraise();
        const QString counts = sessionEndCounts(*summary_);
        paintSessionEnd(
            painter, clientRect(), size,
            [&](const QRectF& box) {
                drawPicture(painter, box.toAlignedRect(), pictures_.pixmap(large, pixelRatio));
            },
            praise, counts);
    }
}

bool FieldWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int border = scene_.Picture1.borderPx;
        answerToolTip(*this, static_cast<QHelpEvent&>(*event), scene_.Picture1.order,
                      QPoint(border, border), scale_);
        // Reporting the event as handled keeps QWidget from answering the same request with a tool
        // tip of its own.
        return true;
    }
    return QWidget::event(event);
}

void FieldWidget::mouseMoveEvent(QMouseEvent* event) {
    const SceneObject* object = objectAt(scene_.Picture1.order, toClient(event->pos()));
    // Mouse tracking brings moves here with no button held, so the pointer follows the object
    // under it; where there is none it falls back to the default.
    setCursor(pointers_.cursorFor(object ? object->pointer : MousePointer::Default));
    QWidget::mouseMoveEvent(event);
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed) {
        pressed(objectAt(scene_.Picture1.order, toClient(event->pos())));
    }
    // QWidget's handler ignores the press, which lets Qt offer it to the parent widget next.
    QWidget::mousePressEvent(event);
}

}  // namespace kutyapik
